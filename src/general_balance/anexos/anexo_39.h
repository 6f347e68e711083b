// Annex 39, the year's financial result of the FUNDEB: receipts, applications by stage of basic education, unpaid
// commitments carried over and the fund's cash flow. Typed, one document in four groups.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo39;

} // namespace general_balance
