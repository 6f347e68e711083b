#include "sicom/writers/comum/unidades.h"

#include "sicom/generation/remessa.h"

namespace sicom {
namespace {

constexpr char kUnidades[] = R"(
    SELECT DISTINCT O.CODAUDESP AS ORGAO, U.CODAUDESP AS UNIDADE, U.NOME, U.CODTCE, O.TIPO_TCE
    FROM (SELECT EMPRESA, CODLO FROM DESDIS WHERE EXTRA = 'N'
          UNION SELECT EMPRESA, CODLOREC FROM RECDIS WHERE EXTRA = 'N'
          UNION SELECT F.EMPRESA, E.CODLO_ANT FROM DESDIS F JOIN DESPES E ON E.FICHA = F.FICHA WHERE F.BALCO LIKE '3211%'
          UNION SELECT EMPRESA, CODLO_EX FROM EXTRA WHERE BALCO NOT LIKE '3211%' AND BALCO NOT LIKE '3237%'
          UNION SELECT A.EMPRESA, T.CODLO
                FROM PPA_ACOES A JOIN TABUNIDADE T ON T.PODER = A.PODER AND T.ORGAO = A.ORGAO AND T.UNIDADE = A.UNIDADE) USO
    JOIN TABUNIDADE U ON U.CODLO = USO.CODLO
    JOIN TABEMPRESA O ON O.EMPRESA = USO.EMPRESA
    WHERE :entidades
    ORDER BY 1, 2, 3, 4)";

} // namespace

std::vector<UnidadeUsada> UnidadesUsadas(Remessa& remessa, const db::Condition& entidades) {
    return remessa.Carrega(kUnidades, {{"entidades", entidades}}, [](const db::Row& row) {
        return UnidadeUsada{.orgao = row["ORGAO"],
                            .tipoDoOrgao = row["TIPO_TCE"],
                            .codigo = row["UNIDADE"],
                            .nome = row["NOME"],
                            .tipo = row["CODTCE"]};
    });
}

} // namespace sicom
