// The monthly annexes III to VII of the "Balancetes Mensais" list: revenue against its forecast, expense against its
// authorisation, and the month's commitments issued, paid and still to pay.
#pragma once

#include "annexes/contexto.h"
#include "platform/table/table.h"

namespace annexes {

enum class ListaMensal {
    V,       // commitments issued in the month
    VI,      // budget commitments paid in the month
    VIExtra, // extra-budget commitments paid in the month
    VII,     // commitments left to pay at the month's end
};

// ANEXO III: every revenue sheet by its levels, with forecast, collection and the differences.
Table CarregaReceitaOrcadaEArrecadada(TDM& dm, const Contexto& contexto);
void ImprimeReceitaOrcadaEArrecadada(TDM& dm, const Contexto& contexto);

// ANEXO IV: every budget sheet with what was authorised and what was committed.
Table CarregaDespesaAutorizadaERealizada(TDM& dm, const Contexto& contexto);
void ImprimeDespesaAutorizadaERealizada(TDM& dm, const Contexto& contexto);

Table CarregaListaMensal(TDM& dm, const Contexto& contexto, ListaMensal lista);
void ImprimeEmpenhosEmitidos(TDM& dm, const Contexto& contexto);
// The budget payments, then, when the user asks, the extra-budget ones.
void ImprimeEmpenhosPagos(TDM& dm, const Contexto& contexto);
void ImprimeEmpenhosAPagar(TDM& dm, const Contexto& contexto);

} // namespace annexes
