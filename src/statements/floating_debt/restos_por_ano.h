// Unpaid commitments (restos a pagar) by year of inscription, from the suite's expense tables.
#pragma once

#include "platform/values/currency.h"
#include "statements/floating_debt/empenhos_a_pagar.h"
#include "statements/frame/contexto.h"

#include <map>

namespace statements {

// A debt's opening balance and what became of it in the period.
struct Divida {
    Currency inicio;
    Currency inscrito;
    Currency pago;
    Currency cancelado;
};

struct RestosDoAno {
    Divida processados;
    Divida naoProcessados;
    Currency liquidados; // Carried as not processed, liquidated since and still unpaid.
};

// The year is empty for commitments that have none. What is left to pay on the period's first and last days comes from
// `aPagar`.
std::map<QString, RestosDoAno> LeRestosPorAno(const Contexto& contexto, EmpenhosAPagar& aPagar);

} // namespace statements
