// Annex 46, the items of the FUNDEB's residual balance with the decrees that concern them. Typed, one row per item.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo46;

} // namespace general_balance
