// Annex 33, the court-ordered payments (precatórios) that the entity paid in the year, in the order of the court's
// list: each order with its three parties, the gross amount, the withholdings and the net amount paid. Typed, one row
// per payment; its document keeps the entity and its own fields only.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo33;

// The net amount of every row, gross less the three withholdings, an empty amount counting as zero: what saving
// stores and the XML writes.
void Calcular_ColunasXML33(Table& documento);

} // namespace general_balance
