// Annex 50, the benefits that the pension institute granted: each beneficiary with CPF and the processes at the audit
// court and at the INSS. Typed, one row per grant.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo50;

} // namespace general_balance
