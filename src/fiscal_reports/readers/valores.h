// What an "SQL" line of a fiscal report measures on the revenue or on the expense, in reais; the cycle divides and
// rounds them.
#pragma once

#include "platform/values/currency.h"

namespace fiscal_reports {

struct ValoresDeReceita {
    Currency previsto;
    Currency atualizado;
    Currency arrecadado;
};

struct ValoresDeDespesa {
    Currency dotacaoInicial;
    Currency dotacaoAtualizada;
    Currency empenhado; // each annex says which kinds of commitment it leaves out
    Currency liquidado;
    Currency pago;
};

} // namespace fiscal_reports
