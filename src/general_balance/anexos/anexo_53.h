// Annex 53, the pension institute's investments by segment and class of asset against the limits of its investment
// policy: the amount, its share of the resources, and the policy's lower limit, target and upper limit. Typed, one
// document of 33 fixed lines, nine of them totals.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo53;

// The document without rows, in the current layout: what the screen rebuilds a document of 2019 in.
Table Cria_Tabela_XML53();

} // namespace general_balance
