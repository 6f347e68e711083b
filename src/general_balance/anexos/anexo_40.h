// Annex 40, how the FUNDEB was applied: the pay of the teaching staff, their average pay, the other expenses of basic
// education and a summary. Typed, one document per group.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo40;

} // namespace general_balance
