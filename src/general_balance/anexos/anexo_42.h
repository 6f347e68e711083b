// Annex 42, the pupils in each stage of basic education, at the last census and at the end of the exercise. Typed.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo42;

} // namespace general_balance
