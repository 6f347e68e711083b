// ANEXO VIII of the monthly list: the supplementary and special credits and the reductions of the period, by decree.
#include "annexes/frame/moldura.h"
#include "annexes/mensais/mensais.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

// Reductions of the codes 1 to 4 (a code of 5 or more, or none, reduces no credit that this list shows) and every
// credit. Each entry is listed, also two that look alike.
constexpr auto kAlteracoes = R"(
    SELECT D.DECRETO, D.FICHA, D.DTLAN, D.VALOR, D.IE, F.DOTAC, F.CODLO, F.CFPRO, F.CATEC,
           O.NOME AS NORGAO, U.NOME AS UNIDADE, T.NOME
    FROM DESALD D
    INNER JOIN DESDIS F ON F.FICHA = D.FICHA
    INNER JOIN TABCATEC T ON T.CATEC = F.CATEC
    INNER JOIN TABORGAO O ON O.PODER = F.PODER AND O.ORGAO = F.ORGAO
    INNER JOIN TABUNIDADE U ON U.PODER = F.PODER AND U.ORGAO = F.ORGAO AND U.UNIDADE = F.UNIDADE
    WHERE D.DTLAN BETWEEN :inicio AND :fim
      AND ((D.VALOR < 0 AND D.IE < 5) OR D.VALOR > 0)
      AND :vinculo AND :entidade
    ORDER BY D.DECRETO, D.DTLAN, D.FICHA, D.NLANC)";

} // namespace

Table CarregaAlteracoesOrcamentarias(TDM& dm, const Contexto& contexto) {
    Table alteracoes({{"DECRETO", FieldType::Integer},
                      {"FICHA", FieldType::Integer},
                      {"DTLAN", FieldType::Date},
                      {"CODLO"},
                      {"CFPRO"},
                      {"CATEC"},
                      {"NORGAO"},
                      {"UNIDADE"},
                      {"NOME"},
                      {"SUPLEMENTACAO", FieldType::Money},
                      {"ESPECIAL", FieldType::Money},
                      {"CANCELAMENTO", FieldType::Money},
                      {"IE", FieldType::Integer}});
    const db::Parameters parametros{{"inicio", contexto.inicio},
                                    {"fim", contexto.fim},
                                    {"vinculo", contexto.Filtro("F")},
                                    {"entidade", contexto.entidades.Condicao("F.EMPRESA")}};
    for (const db::Row& linha : dm.Conexao().Query(kAlteracoes, parametros)) {
        const Currency valor = linha.Money("VALOR");
        const bool reducao = valor.IsNegative();
        // A credit on a sheet that had no appropriation opens a special credit.
        const bool especial = !reducao && linha.Money("DOTAC").IsZero();
        alteracoes.Append({{"DECRETO", linha["DECRETO"]},
                           {"FICHA", linha["FICHA"]},
                           {"DTLAN", linha["DTLAN"]},
                           {"CODLO", linha.Text("CODLO")},
                           {"CFPRO", linha.Text("CFPRO")},
                           {"CATEC", linha.Text("CATEC")},
                           {"NORGAO", linha.Text("NORGAO")},
                           {"UNIDADE", linha.Text("UNIDADE")},
                           {"NOME", linha.Text("NOME")},
                           {"SUPLEMENTACAO", !reducao && !especial ? valor : Currency()},
                           {"ESPECIAL", especial ? valor : Currency()},
                           {"CANCELAMENTO", reducao ? -valor : Currency()},
                           // A credit without a code of resources leaves its "CO" blank.
                           {"IE", reducao ? Value(0) : linha["IE"]}});
    }
    return alteracoes;
}

void ImprimeAlteracoesOrcamentarias(TDM& dm, const Contexto& contexto) {
    Relatorio relatorio = AbreRelatorio(dm, contexto, ":/src/annexes/mensais/alteracoes_orcamentarias.layout",
                                        "TCE MS - ANEXO VIII - RELAÇÃO DAS ALTERAÇÕES ORÇAMENTÁRIAS");
    relatorio.Add("Alteracoes", CarregaAlteracoesOrcamentarias(dm, contexto));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
