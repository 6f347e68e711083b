// Annex 45, the residual balance of the FUNDEB's resources: what was left of the year before, how the year used it and
// what the year leaves, against the legal limits. Typed, one document for each of its three groups.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo45;

} // namespace general_balance
