// The expense side of the budget balance, in the lines of annex 1 of the fiscal report (RREO).
#pragma once

#include "platform/table/table.h"
#include "statements/budget_balance/execucao.h"

namespace statements {

class TRREO_ANX1_DESPESA {
public:
    // ORDEM, GRUPO, CODIGO, NOME and the values DOT_INICIAL, CRED_ADD, DOT_ATUAL, DEMP_ACUM, DLIQ_ACUM, DPAG_ACUM and
    // SALDOEMP; FILTRO holds, on each line measured from the books, the query of its commitments as the suite writes
    // it, values written in.
    static Table GeraQuadro(const Contexto& contexto, const ExecucaoOrcamentaria& execucao, TipoQuadro tipo);
};

} // namespace statements
