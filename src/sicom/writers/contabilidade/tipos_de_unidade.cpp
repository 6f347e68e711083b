#include "sicom/writers/contabilidade/tipos_de_unidade.h"

#include "sicom/generation/remessa.h"

namespace sicom {
namespace {

// A unit counts when the entity budgets, plans, carries commitments, collects, banks or keeps deposits in it.
constexpr char kTiposUsados[] = R"(
    SELECT DISTINCT A.CODTCE AS TIPO
    FROM TABUNIDADE A
    WHERE A.PODER <> '99'
      AND (EXISTS (SELECT 1 FROM DESDIS Z WHERE Z.PODER = A.PODER AND Z.ORGAO = A.ORGAO AND Z.UNIDADE = A.UNIDADE
                                             AND Z.EXTRA = 'N' AND Z.EMPRESA = :entidade)
           OR EXISTS (SELECT 1 FROM PPA_ACOES Z WHERE Z.PODER = A.PODER AND Z.ORGAO = A.ORGAO
                                                AND Z.UNIDADE = A.UNIDADE AND Z.EMPRESA = :entidade)
           OR EXISTS (SELECT 1 FROM DESPES Z JOIN DESDIS F ON F.FICHA = Z.FICHA
                      WHERE Z.CODLO_ANT = A.CODLO AND F.BALCO LIKE '3211%' AND F.EMPRESA = :entidade)
           OR EXISTS (SELECT 1 FROM RECDIS Z WHERE Z.PODERREC = A.PODER AND Z.ORGAOREC = A.ORGAO
                                             AND Z.UNIDADEREC = A.UNIDADE AND Z.EXTRA = 'N' AND Z.EMPRESA = :entidade)
           OR EXISTS (SELECT 1 FROM DESCON Z WHERE Z.PODERCC = A.PODER AND Z.ORGAOCC = A.ORGAO
                                             AND Z.UNIDADECC = A.UNIDADE AND Z.EMPRESA = :entidade)
           OR EXISTS (SELECT 1 FROM EXTRA Z WHERE Z.PODER_EX = A.PODER AND Z.ORGAO_EX = A.ORGAO
                                            AND Z.UNIDADE_EX = A.UNIDADE AND Z.EMPRESA = :entidade))
    ORDER BY 1)";

} // namespace

TiposDeUnidade::TiposDeUnidade(Remessa& remessa) {
    for (QString& tipo : remessa.Carrega(kTiposUsados, [](const db::Row& row) { return row.Text("TIPO"); }))
        tipos_.append(std::move(tipo));
}

} // namespace sicom
