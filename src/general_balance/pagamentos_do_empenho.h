// How the engine splits what was paid of a carried commitment between its processed and unprocessed parts, for the
// commitment rows that carry both parts of their payments.
#pragma once

#include "platform/values/currency.h"

#include <optional>

namespace general_balance {

struct PagamentosDoEmpenho {
    std::optional<Currency> anulado; // Without it the row is left as it is.
    Currency empPagoP, subPagoP, empPagoNP, subPagoNP;
    Currency processado, nProcessado, saldoAnt, baixaP;
    // Computed:
    Currency pagoP, pagoNP, saldo;
};

// What was paid beyond the processed part moves to the unprocessed one, and then what exceeds the unprocessed part
// moves back; the balance is the opening one, plus both parts, less what was written off and what was annulled.
void CalculaPagamentos(PagamentosDoEmpenho& empenho);

} // namespace general_balance
