// Annex 26, the collection of the outstanding tax debt: typed on fixed lines in three documents, the actions taken
// (G1), the movement of the debt (G2) and the make-up of its balance (G3).
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo26;

// The totals of the three documents: G1's sums the actions; G2's closing balance is the opening plus inscriptions
// less collections and cancellations; in G3 each line's LINHA_VALOR5 is its four parts, the total line sums the
// debts, and LINHA_VALOR6 is each line's share of the total, in per cent (none of a total of nothing).
void Calcular_ColunasXML26(std::span<Table> documentos);

} // namespace general_balance
