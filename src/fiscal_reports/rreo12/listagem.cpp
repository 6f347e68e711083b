// The listing of the health commitments behind the annex: every function-10 commitment up to a day, with its sheet,
// supplier, classification, source and bidding.
#include "fiscal_reports/readers/empenhos_listados.h"
#include "fiscal_reports/rreo12/anexo12.h"
#include "platform/base/error.h"
#include "platform/db/sql.h"

namespace fiscal_reports::rreo12 {
namespace {

constexpr auto kPropriasDoListado = R"(
    ((DESDIS.FONTE_STN LIKE '1.211%') OR ((DESDIS.FONTE_STN LIKE '1.001%') AND (DESDIS.TIPO_MSC = 'SD')))
    AND ((DESPES.CATEC_STN LIKE '4%') OR (DESPES.CATEC_STN LIKE '3%')))";

constexpr auto kGruposDe2019 = R"(
    ((DESPES.CATEC_STN LIKE '3.1%') OR (DESPES.CATEC_STN LIKE '3.2%') OR (DESPES.CATEC_STN LIKE '3.3%')
     OR (DESPES.CATEC_STN LIKE '4.4%') OR (DESPES.CATEC_STN LIKE '4.5%') OR (DESPES.CATEC_STN LIKE '4.6%')))";

constexpr auto kOutrasDoListado = R"(
    ((DESDIS.FONTE_STN LIKE '_.212%') OR (DESDIS.FONTE_STN LIKE '_.213%') OR (DESDIS.FONTE_STN LIKE '_.214%')
     OR (DESDIS.FONTE_STN LIKE '_.215%') OR (DESDIS.FONTE_STN LIKE '_.220%') OR (DESDIS.FONTE_STN LIKE '_.230%')
     OR (DESDIS.FONTE_STN LIKE '_.240%') OR (DESDIS.FONTE_STN LIKE '_.250%') OR (DESDIS.FONTE_STN LIKE '_.290%')
     OR (DESDIS.FONTE_STN LIKE '2.211%') OR ((DESDIS.FONTE_STN LIKE '_.001%') AND (DESDIS.TIPO_MSC = 'N'))
     OR ((DESDIS.FONTE_STN LIKE '2.001%') AND (DESDIS.TIPO_MSC = 'SD'))))";

} // namespace

db::Sql TDM_RREO_ANEXO12::RETORNA_SAUDE(int linha, QDate fim) const {
    if (linha != 1 && linha != 2)
        throw Error(QString("A listagem da saúde tem as linhas 1 e 2, e não %1.").arg(linha));
    db::Condition fontes(ano_ == 2019 ? kGruposDe2019 : kPropriasDoListado);
    if (linha == 2)
        fontes = ano_ == 2019 ? db::Condition(kOutrasDoListado)
                              : db::Condition(kOutrasDoListado) &&
                                    db::Condition("(DESPES.CATEC_STN LIKE '3%') OR (DESPES.CATEC_STN LIKE '4%')");
    return db::Sql(QString(kEmpenhosListados) + " WHERE DESPES.DATAE <= :fim AND (DESDIS.CFPRO LIKE '10%') AND :fontes",
                   {{"fim", fim}, {"fontes", fontes}});
}

} // namespace fiscal_reports::rreo12
