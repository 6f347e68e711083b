// Annex 18, the changes in net equity (Anexo 19): typed on fixed lines, from the opening balance to the closing one.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo18;

} // namespace general_balance
