// The sources that a revenue code admits in MG and GO (TABRECEITA_FONTE of the PCASP tables), and MG's sources of
// an application group.
#include "core/dm.h"
#include "core/util/text.h"
#include "platform/db/connection.h"
#include "verification/codigos.h"
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

struct FonteMG {
    const char* vingrupos;
    const char* foninduso;
    const char* fongrupo;
};

// clang-format off
constexpr FonteMG kFontesMG[] = {
    {"0", "0", "00"},
    {"1", "2", "20"},
    {"2", "1", "10"},
    {"6", "2", "23"},
    {"7, 13, 89", "2", "25"},
    {"12, 88", "1", "14"},
    {"18, 19, 66, 67", "2", "21"},
    {"22", "2", "24"},
    {"23", "1", "13"},
    {"29", "3", "30"},
    {"42", "3", "32"},
    {"43-47", "2", "22"},
    {"48-54, 59", "1", "11"},
    {"55", "1", "12"},
    {"56", "3", "31"},
    {"3, 5, 8, 16, 17, 24, 57, 58, 60-65, 90-93", "4", "40"},
};
// clang-format on

const FonteMG* FonteMGDe(const QString& vingrupo) {
    if (vingrupo.trimmed().isEmpty())
        return nullptr;
    const qint64 grupo = LeInteiro(vingrupo.trimmed());
    for (const FonteMG& fonte : kFontesMG) {
        if (Codigos::Le(fonte.vingrupos).Contem(grupo))
            return &fonte;
    }
    return nullptr;
}

// The filter entries that narrow GO's binding: the exact names, and values that are not blank.
db::Condition FiltroGO(const FiltrosVinculo& filtros) {
    db::Condition filtro;
    for (const QString& entrada : filtros) {
        const qsizetype igual = entrada.indexOf(u'=');
        if (igual < 0)
            continue;
        const QString nome = entrada.left(igual);
        const QString valor = entrada.mid(igual + 1);
        if ((nome != u"FRG" && nome != u"FRC" && nome != u"VINGRUPO") || valor.trimmed().isEmpty())
            continue;
        db::Condition entradaFiltro(db::Sql::Name(nome) + " LIKE " + db::Sql::Bound(valor + "%"));
        // An application group also admits the bindings written for its whole hundred, as "1XX".
        if (nome == u"VINGRUPO")
            entradaFiltro |= db::Condition(db::Sql::Name(nome) + " LIKE " + db::Sql::Bound(valor.left(1) + "XX%"));
        filtro &= entradaFiltro;
    }
    return filtro;
}

QString Prefixo(const QString& digitos, int longo, int curto) {
    const bool comNove = digitos.startsWith(u'9') && !digitos.startsWith(u"999");
    return digitos.left(comNove ? longo : curto);
}

} // namespace

QString TVerificacoesCadastro::RetornaFoniduso_SICOMMG(const QString& vingrupo) const {
    const FonteMG* fonte = FonteMGDe(vingrupo);
    return fonte ? QString(fonte->foninduso) : QString();
}

QString TVerificacoesCadastro::RetornaFongrupo_SICOMMG(const QString& vingrupo) const {
    const FonteMG* fonte = FonteMGDe(vingrupo);
    return fonte ? QString(fonte->fongrupo) : QString();
}

bool TVerificacoesCadastro::utilizaVinculoReceitaFonte() const {
    return (uf_ == u"MG" && !Videvudu_DurivuRazazOZ()) || uf_ == u"GO";
}

QString TVerificacoesCadastro::RetornaFiltroVincReceita(const QString& codre, const QString& campoSQL,
                                                        const QString& campoFonteRetorno,
                                                        const FiltrosVinculo& filtros) const {
    const QString digitos = SoNumeros(codre);
    QString prefixo;
    db::Condition filtro;
    if (uf_ == u"MG" && !Videvudu_DurivuRazazOZ()) {
        prefixo = Prefixo(digitos, 10, 8);
    } else if (uf_ == u"GO") {
        prefixo = Prefixo(digitos, 8, 7);
        filtro = FiltroGO(filtros);
    }
    if (prefixo.trimmed().isEmpty())
        return {};

    QStringList campos;
    for (const QString& campo : campoSQL.split(u',', Qt::SkipEmptyParts))
        campos << db::Sql::Name(campo.trimmed()).Text();
    const db::Sql sql(QString(R"(
        SELECT DISTINCT %1, EXERCICIO AS O1, UF AS O2, CODRE AS O3, FRG AS O4, FRC AS O5, VINGRUPO AS O6
        FROM TABRECEITA_FONTE
        WHERE REPLACE(CODRE, '.', '') LIKE :prefixo
          AND EXERCICIO = :exercicio AND UF = :uf AND FONTE_ORIGEM <> 'S' AND :filtro
        ORDER BY O1, O2, O3, O4, O5, O6)")
                          .arg(campos.join(", ")),
                      {{"prefixo", prefixo + "%"}, {"exercicio", Exercicio()}, {"uf", uf_}, {"filtro", filtro}});
    // The columns of the order stand in the select list, as Firebird wants of a DISTINCT; a value is kept once, where
    // it first comes.
    QStringList valores;
    const std::string coluna = campoFonteRetorno.trimmed().toUpper().toStdString();
    for (const db::Row& linha : ConexaoPCASP().Query(sql)) {
        const QString valor = linha.Text(coluna);
        if (!valor.trimmed().isEmpty() && !valores.contains(valor))
            valores << valor;
    }
    return valores.join(", ");
}

bool TVerificacoesCadastro::validaVinculoReceitaFonte(const QString& codre, const QString& fonte,
                                                      const QString& campoFonteRetorno,
                                                      const FiltrosVinculo& filtros) const {
    if (codre.trimmed().isEmpty() || fonte.trimmed().isEmpty() || campoFonteRetorno.trimmed().isEmpty())
        return true;
    const QString admitidas = RetornaFiltroVincReceita(codre, campoFonteRetorno, campoFonteRetorno, filtros);
    if (admitidas.trimmed().isEmpty())
        return true;
    // A bound value without digits admits every source, as every text begins with the empty one.
    return std::ranges::any_of(admitidas.split(u','), [&](const QString& admitida) {
        return fonte.trimmed().startsWith(SoNumeros(admitida.trimmed()));
    });
}

db::Condition TVerificacoesCadastro::montaFiltroVinculoReceitaFonte(const QString& campoSQL, const QString& codre,
                                                                    const QString& campoFonteRetorno,
                                                                    const FiltrosVinculo& filtros) const {
    if (campoSQL.trimmed().isEmpty() || codre.trimmed().isEmpty() || campoFonteRetorno.trimmed().isEmpty())
        return {};
    const QString admitidas = RetornaFiltroVincReceita(codre, campoFonteRetorno, campoFonteRetorno, filtros);
    db::Condition filtro = db::Condition::Never();
    bool restringe = false;
    for (const QString& admitida : admitidas.split(u',', Qt::SkipEmptyParts)) {
        const QString digitos = SoNumeros(admitida).trimmed();
        if (digitos.isEmpty())
            continue;
        filtro |= db::Condition(db::Sql::Name(campoSQL.trimmed()) + " LIKE " + db::Sql::Bound(digitos + "%"));
        restringe = true;
    }
    return restringe ? filtro : db::Condition();
}

} // namespace verification
