// PCT: the court's chart of accounts, once for each unit type that the entity works with.

#include "core/util/text.h"
#include "sicom/writers/contabilidade/tipos_de_unidade.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

constexpr int kNiveis = 7;

struct Nivel {
    int nivel;
    int digitos;
};

// Five levels of one digit, then two of two: 1.1.1.1.1.01.01.
constexpr Nivel kNiveisDoCodigo[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}};

struct ContaDoPlano {
    QString balco;
    QString superior; // Null when the code stands at none of its levels.
    int nivel = 0;
    QString titulo;
    QString natureza;
    QString tipo;
    int indicador = 0;      // Of the financial surplus, for this account.
    int indicadorPCASP = 0; // The same, where a synthetic account keeps its identifier.
};

constexpr char kPlano[] = R"(
    SELECT BALCO, N1, N2, N3, N4, N5, N6, N7, TITCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN AS IDENTIFICADOR
    FROM CONPLA_TCE
    ORDER BY BALCO)";

// The surplus calculation knows only assets and liabilities: F financial, P permanent.
int Indicador(const QString& balco, QChar identificador) {
    if (QString("345678").contains(balco.left(1)))
        return 0;
    return identificador == u'F' ? 1 : identificador == u'P' ? 2 : 0;
}

ContaDoPlano LeConta(const db::Row& row, QChar identificador) {
    ContaDoPlano conta{.balco = row.Text("BALCO"), .titulo = row.Text("TITCO"), .tipo = row.Text("TIPO")};
    static constexpr const char* kColunas[kNiveis] = {"N1", "N2", "N3", "N4", "N5", "N6", "N7"};
    QString acima = "000000000";
    for (int nivel = 1; nivel <= kNiveis && !conta.nivel; ++nivel) {
        const QString codigo = row.Text(kColunas[nivel - 1]);
        if (!row.IsNull(kColunas[nivel - 1]) && codigo == conta.balco) {
            conta.nivel = nivel;
            conta.superior = acima;
        }
        acima = codigo;
    }
    const bool sintetica = conta.tipo == "S";
    conta.natureza = !sintetica ? row.Text("D_C") : QString("1357").contains(conta.balco.left(1)) ? "D" : "C";
    conta.indicadorPCASP = Indicador(conta.balco, identificador);
    conta.indicador = sintetica ? 0 : conta.indicadorPCASP;
    return conta;
}

// An account marked X counts both ways, so the court gets it once as financial and once as permanent.
std::vector<ContaDoPlano> CarregaPlano(Remessa& remessa) {
    std::vector<ContaDoPlano> plano;
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kPlano))) {
        const QString identificador = row.Text("IDENTIFICADOR").trimmed();
        if (identificador != "X") {
            plano.push_back(LeConta(row, identificador.isEmpty() ? QChar() : identificador[0]));
            continue;
        }
        plano.push_back(LeConta(row, u'F'));
        plano.push_back(LeConta(row, u'P'));
    }
    return plano;
}

void EscreveConta(Arquivo& arquivo, const QString& tipoDeUnidade, const ContaDoPlano& conta) {
    arquivo.EscreveLinha(12, {
                                 N(2, tipoDeUnidade),
                                 ND(30, conta.balco),
                                 N(1, conta.indicador),
                                 ND(30, conta.superior),
                                 N(2, conta.nivel),
                                 S(100, TrocaQuebraLinha(conta.titulo, u" ")),
                                 S(1, conta.natureza),
                                 S(1, conta.tipo),
                                 ND(9, conta.balco),
                                 N(1, conta.indicadorPCASP),
                             });
}

} // namespace

void GeraPCT(Remessa& remessa, Arquivo& arquivo) {
    const QStringList& tipos = remessa.Compartilhado<TiposDeUnidade>().Todos();
    if (tipos.isEmpty())
        return;
    // The court takes the chart whole in January and as unchanged in the other months.
    const int envio = remessa.mes == 1 ? 0 : 2;
    const std::vector<ContaDoPlano> plano = CarregaPlano(remessa);

    arquivo.Preve(tipos.size() * (1 + std::size(kNiveisDoCodigo) + plano.size()));
    for (const QString& tipo : tipos) {
        arquivo.EscreveLinha(10, {N(2, tipo), N(1, envio), Brancos(174)});
        for (const Nivel& nivel : kNiveisDoCodigo)
            arquivo.EscreveLinha(11, {N(2, tipo), N(2, nivel.nivel), N(2, nivel.digitos), Brancos(171)});
        for (const ContaDoPlano& conta : plano)
            EscreveConta(arquivo, tipo, conta);
    }
}

} // namespace sicom
