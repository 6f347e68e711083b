// The compositions of MA's court: use indicator, source group, source code and detail, as I.G.CC.R.
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

constexpr const char* kComposicoes2019[] = {
    "0.1.00.000000", "0.1.01.000000", "0.1.02.000000", "0.1.05.000015", "0.1.05.000016", "0.1.14.000001",
    "0.1.14.000002", "0.1.15.000049", "0.1.15.000050", "0.1.15.000051", "0.1.15.000052", "0.1.15.000053",
    "0.1.16.000000", "0.1.17.000000", "0.1.18.000000", "0.1.19.000000", "0.1.22.000054", "0.1.22.000055",
    "0.1.22.000056", "0.1.22.000057", "0.1.23.000054", "0.1.23.000055", "0.1.23.000056", "0.1.23.000057",
    "0.1.24.000054", "0.1.24.000055", "0.1.24.000056", "0.1.24.000057", "0.1.25.000054", "0.1.25.000055",
    "0.1.25.000056", "0.1.25.000057", "0.1.29.000000", "0.1.30.000000", "0.1.31.000000", "0.1.32.000000",
    "0.1.35.000000", "0.1.35.000001", "0.1.35.000099", "0.1.40.000000", "0.1.90.000021", "0.1.90.000022",
    "0.1.90.000023", "0.1.90.000024", "0.1.91.000025", "0.1.91.000026", "0.1.91.000027", "0.1.91.000028",
    "0.1.92.000000", "0.1.93.000000", "0.2.00.000000", "0.2.03.000000", "0.2.04.000000", "0.2.12.000000",
    "0.2.13.000000", "0.2.92.000000", "0.2.93.000000",
};

constexpr const char* kFora2018[] = {"0.1.14.000001", "0.1.14.000002", "0.1.32.000000", "0.1.35.000000",
                                     "0.1.35.000001", "0.1.35.000099", "0.2.00.000000", "0.2.04.000000"};
constexpr const char* kSo2018[] = {"0.1.14.000008", "0.1.14.000009", "0.1.14.000010", "0.1.14.000011",
                                   "0.1.14.000012", "0.1.14.000013", "0.1.14.000014"};

// From 2020 the detail has nine digits, the group and code digits before the former six.
constexpr const char* kNovas2020[] = {
    "0.1.14.114000003", "0.1.14.114000004", "0.1.15.115000054", "0.1.15.115000055",
    "0.1.15.115000056", "0.1.15.115000057", "0.1.15.115000058", "0.1.15.115000059",
    "0.1.29.129000001", "0.1.32.132000001", "0.1.33.133000000", "0.1.34.134000000",
    "0.1.36.136000002", "0.1.37.137000000", "0.2.24.224000054", "0.2.24.224000055",
};

QString Alarga(const QString& composicao) {
    return composicao.left(7) + composicao.mid(2, 1) + composicao.mid(4, 2) + composicao.mid(7);
}

QStringList ComposicoesDe(int exercicio) {
    QStringList lista;
    for (const char* composicao : kComposicoes2019)
        lista << composicao;
    if (exercicio == 2018) {
        for (const char* fora : kFora2018)
            lista.removeOne(fora);
        for (const char* nova : kSo2018)
            lista << nova;
    } else if (exercicio >= 2020) {
        for (QString& composicao : lista)
            composicao = Alarga(composicao);
        for (const char* nova : kNovas2020)
            lista << nova;
    }
    lista.sort();
    return lista;
}

} // namespace

QStringList TVerificacoesCadastro::Composicoes(const QString& uf) const {
    if (uf != u"MA" || Exercicio() <= 2017)
        return {};
    return ComposicoesDe(Exercicio());
}

QString TVerificacoesCadastro::Composicao_valida_string(const QString& desdobro) const {
    QString texto;
    int contador = 0;
    for (const QString& composicao : Composicoes(uf_)) {
        if (desdobro.isEmpty() || composicao.contains(desdobro)) {
            if (contador > 4) {
                texto += "\r" + composicao + "  ";
                contador = 0;
            } else {
                texto += composicao + "  ";
            }
        }
        ++contador;
    }
    return texto;
}

bool TVerificacoesCadastro::Composicao_valida(QString& foniduso, QString& fongrupo, QString& foncodigo,
                                              QString& fonro) const {
    if (uf_ != u"MA")
        return true;
    const int exercicio = Exercicio();
    if (exercicio < 2018 || exercicio > 2020)
        return true;
    foniduso = foniduso.rightJustified(1, u'0');
    fongrupo = fongrupo.rightJustified(1, u'0');
    foncodigo = foncodigo.rightJustified(2, u'0');
    fonro = fonro.rightJustified(exercicio == 2020 ? 9 : 6, u'0');
    return Composicoes(uf_).contains(foniduso + "." + fongrupo + "." + foncodigo + "." + fonro);
}

bool TVerificacoesCadastro::VALIDA_VINGRUPO(const QString& vingrupo) const {
    return !vingrupo.trimmed().isEmpty() && VERIFICA_GRUPO_VINCULO(vingrupo);
}

} // namespace verification
