// The table of the cash-flow statement, with the period's figures and the previous year's.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/contexto.h"

namespace statements {

class TPCASP_FLUXO_CAIXA {
public:
    // PAG, SUBPAG, ORDEM, GRUPO, CODIGO, NOME, EXERCICIO, ANTERIOR, Nota, Principal and SIGLA, in the layout of the
    // context's exercise. Lines 81 onward are the government functions, whose code is their CODIGO.
    //
    // It first completes the classification of some payments in the context's books. Run it inside a Transaction that
    // is not committed to leave those books untouched.
    static Table GeraQuadro(const Contexto& contexto, bool retiraAplicacaoRPPS = false);
};

} // namespace statements
