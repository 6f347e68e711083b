#include "general_balance/pagamentos_do_empenho.h"

namespace general_balance {

void CalculaPagamentos(PagamentosDoEmpenho& e) {
    if (!e.anulado)
        return;
    const Currency anulado = e.anulado->Abs();
    e.pagoP = e.empPagoP + e.subPagoP;
    e.pagoNP = e.empPagoNP + e.subPagoNP;
    if (!e.processado.IsZero() || !e.nProcessado.IsZero()) {
        if (e.pagoP > e.processado) {
            e.pagoNP += e.pagoP - e.processado;
            e.pagoP = e.processado;
        }
        if (e.pagoNP > e.nProcessado) {
            e.pagoP += e.pagoNP - e.nProcessado;
            e.pagoNP = e.nProcessado;
        }
    }
    e.saldo = e.saldoAnt + e.processado + e.nProcessado - e.baixaP - anulado;
}

} // namespace general_balance
