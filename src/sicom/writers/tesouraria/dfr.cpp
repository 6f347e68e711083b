// DFR: the destination groups of 500 and above that the entity uses for the first time in the month, each with its
// name.

#include "core/util/text.h"
#include "sicom/writers/escritores.h"

#include <set>

namespace sicom {
namespace {

const Verificacao kGrupoInvalido{"M.DFR.0001", "Destinação da Fonte de Recurso (Grupo Código de Aplicação) Inválido",
                                 "O Código da Destinação da Fonte de Recurso (Vingrupo) \"%1\" não é um número, e "
                                 "ficou fora do arquivo",
                                 "Entre no Módulo Contas e informe um Grupo do Código de Aplicação válido"};

// The court has known these groups since before it asked for their detail.
const std::set<int> kGruposConhecidos = {501, 502, 515};
constexpr int kPrimeiroGrupoDetalhado = 500;

// First use is judged for each kind of movement apart, so one group can be reported in several months. Every group
// used comes, named in the register or not, so that one that is no number is found wherever it is.
constexpr char kUsos[] = R"(
    SELECT F.VINGRUPO, G.VINGRUPO AS REGISTRADO, G.VINGRUPONOME, MIN(EXTRACT(MONTH FROM A.DTREC)) AS PRIMEIRO
    FROM RECEIT A
    JOIN RECDIS F ON F.FICHA = A.FICHA
    LEFT JOIN VINGRUPO G ON G.VINGRUPO = F.VINGRUPO
    WHERE F.EMPRESA = :entidade AND EXTRACT(MONTH FROM A.DTREC) <= :mes AND F.VINGRUPO IS NOT NULL
    GROUP BY 1, 2, 3
    UNION ALL
    SELECT E.VINGRUPO, G.VINGRUPO, G.VINGRUPONOME, MIN(EXTRACT(MONTH FROM E.DATAE))
    FROM DESPES E
    JOIN DESDIS F ON F.FICHA = E.FICHA
    LEFT JOIN VINGRUPO G ON G.VINGRUPO = E.VINGRUPO
    WHERE F.EMPRESA = :entidade AND EXTRACT(MONTH FROM E.DATAE) <= :mes AND E.VINGRUPO IS NOT NULL
      AND EXTRACT(YEAR FROM E.DATAE) = (SELECT MEXER FROM CADCLI)
    GROUP BY 1, 2, 3
    UNION ALL
    SELECT E.VINGRUPO, G.VINGRUPO, G.VINGRUPONOME, MIN(EXTRACT(MONTH FROM L.DATAE))
    FROM VIEWLIQ L
    JOIN DESPES E ON E.PKEMP = L.PKEMP
    JOIN DESDIS F ON F.FICHA = E.FICHA
    LEFT JOIN VINGRUPO G ON G.VINGRUPO = E.VINGRUPO
    WHERE F.EMPRESA = :entidade AND EXTRACT(MONTH FROM L.DATAE) <= :mes AND E.VINGRUPO IS NOT NULL
      AND EXTRACT(YEAR FROM L.DATAE) = (SELECT MEXER FROM CADCLI)
    GROUP BY 1, 2, 3
    UNION ALL
    SELECT D.VINGRUPO, G.VINGRUPO, G.VINGRUPONOME, MIN(EXTRACT(MONTH FROM X.DTLAN))
    FROM ORDCAI X
    JOIN DESCON_DETALHE D ON D.CONTAD = X.CONTAD AND D.CONTA = X.CONTA
    JOIN DESCON C ON C.CONTA = D.CONTA
    LEFT JOIN VINGRUPO G ON G.VINGRUPO = D.VINGRUPO
    WHERE C.EMPRESA = :entidade AND EXTRACT(MONTH FROM X.DTLAN) <= :mes AND D.VINGRUPO IS NOT NULL
      AND EXTRACT(YEAR FROM X.DTLAN) = (SELECT MEXER FROM CADCLI)
    GROUP BY 1, 2, 3)";

struct Grupo {
    int codigo;
    QString nome;

    friend bool operator<(const Grupo& a, const Grupo& b) {
        return std::tie(a.codigo, a.nome) < std::tie(b.codigo, b.nome);
    }
};

} // namespace

void GeraDFR(Remessa& remessa, Arquivo& arquivo) {
    const Value orgao =
        remessa.conexao.Scalar(remessa.Sql("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :entidade"));
    std::set<Grupo> novos;
    std::set<QString> invalidos;
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kUsos))) {
        const QString vingrupo = row.Text("VINGRUPO").trimmed();
        bool numero = false;
        const int codigo = vingrupo.toInt(&numero);
        if (!numero) {
            if (invalidos.insert(vingrupo).second)
                arquivo.RegistraErro(kGrupoInvalido, {vingrupo});
            continue;
        }
        // A group missing from the register has no name to report.
        if (!row.IsNull("REGISTRADO") && codigo >= kPrimeiroGrupoDetalhado && !kGruposConhecidos.contains(codigo) &&
            row.Int("PRIMEIRO") == remessa.mes)
            novos.insert({codigo, row.Text("VINGRUPONOME")});
    }
    for (const Grupo& grupo : novos)
        arquivo.EscreveLinha(10, {N(2, orgao), N(3, grupo.codigo), S(200, grupo.nome)});
}

} // namespace sicom
