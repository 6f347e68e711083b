// The listing of one month's personnel commitments: every commitment of a budget sheet whose element one of the
// expense lines takes, with its sheet, supplier, classification, source and bidding.
#include "fiscal_reports/readers/empenhos_listados.h"
#include "fiscal_reports/rgf1/anexo1.h"
#include "fiscal_reports/rgf1/catalogo.h"
#include "platform/base/error.h"

namespace fiscal_reports::rgf1 {
namespace {

db::Condition ComoCondicao(const Condicao& condicao) {
    db::Condition elemento = condicao.elemento.ComoCondicao(db::Sql("COALESCE(DESPES.CATEC_STN, DESPES.CATEC)")) ||
                             condicao.catec.ComoCondicao(db::Sql("DESPES.CATEC"));
    if (!condicao.excetoElemento.isEmpty())
        elemento &= Mascara::De({"%"}, condicao.excetoElemento)
                        .ComoCondicao(db::Sql("COALESCE(DESPES.CATEC_STN, DESPES.CATEC)"));
    if (condicao.fonte != Fonte::Nenhuma)
        elemento &=
            Mascara::De(kFontesVinculadas)
                .ComoCondicao(db::Sql(condicao.fonte == Fonte::DoEmpenho ? "DESPES.FONTE_STN" : "DESDIS.FONTE_STN"));
    return elemento;
}

} // namespace

db::Sql TDM_RGF_ANEXO1::RETORNA_RGF(int mes, int ano) {
    if (mes < 1 || mes > 12)
        throw Error(QString("O mês da listagem deve ser de 1 a 12, e não %1.").arg(mes));
    db::Condition elementos = db::Condition::Never();
    for (const Condicao& condicao : CondicoesDaListagem(ano))
        elementos |= ComoCondicao(condicao);
    return db::Sql(QString(kEmpenhosListados) +
                       " WHERE :elementos AND DESDIS.EXTRA = 'N' AND EXTRACT(MONTH FROM DESPES.DATAE) = :mes",
                   {{"elementos", elementos}, {"mes", mes}});
}

} // namespace fiscal_reports::rgf1
