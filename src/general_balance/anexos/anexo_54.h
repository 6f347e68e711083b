// Annex 54, the agreements by which the entity pays in instalments the employer contributions it owes to its pension
// institute: the authorising act, the amount, the instalments paid and to come, the index, the interest and the
// balance left. Typed, one row per agreement.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo54;

} // namespace general_balance
