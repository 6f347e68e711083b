// Annex 15, the funded debt (Anexo 16): typed, one document for the internal debt and one for the external.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo15;

} // namespace general_balance
