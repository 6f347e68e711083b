// Annex 43, the complements of the FUNDEB report: the municipality's legal acts on the fund, the basic-education
// index IDEB, the salary floor and starting salaries of teachers, and the number of teachers. Typed, one document per
// group; the engine checks the acts and the indexes before the XML.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo43;

} // namespace general_balance
