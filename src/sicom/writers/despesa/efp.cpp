// EFP: the month's commitments of personnel expense, the one file of the payroll delivery.

#include "sicom/writers/comum/classificacao.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

constexpr char kEmpenhosDePessoal[] = R"(
    SELECT :classificacao, E.NEMPG, E.DATAE, E.VADEM
    FROM DESPES E :dotacao
    WHERE F.EMPRESA = :entidade AND F.GRUPO = '1' AND U.CODLO IS NOT NULL
      AND EXTRACT(MONTH FROM E.DATAE) = :mes AND E.VADEM > 0
    ORDER BY E.NEMPG, E.PKEMP)";

} // namespace

void GeraEFP(Remessa& remessa, Arquivo& arquivo) {
    for (const db::Row& empenho : remessa.conexao.Query(remessa.Sql(kEmpenhosDePessoal, ComClassificacao()))) {
        arquivo.EscreveLinha(10, {LeClassificacao(empenho).Campos(), N(6, empenho["NEMPG"]),
                                  DSBarra(empenho.Date("DATAE")), V(13, empenho["VADEM"])});
    }
}

} // namespace sicom
