// The revenue side of the budget balance, in the lines of annex 1 of the fiscal report (RREO).
#pragma once

#include "platform/table/table.h"
#include "statements/budget_balance/execucao.h"

namespace statements {

class TRREO_ANX1_RECEITA {
public:
    // ORDEM, GRUPO, CODIGO, NOME, PAGINA and the values PREV_INICIAL, PREV_ATUAL, ACUMULADA and AREALIZAR, which is
    // collected minus forecast. `divisor` scales the deficit and the balances of earlier years.
    static Table GeraQuadro(const Contexto& contexto, const ExecucaoOrcamentaria& execucao, TipoQuadro tipo,
                            int divisor = 1);
};

} // namespace statements
