// Annex 49, the administrative expenses of the pension institute: the legal limit of the administration fee, the
// revenue foreseen and received for them, the result and the administrative reserve. Typed, one document for each of
// its four groups; five lines are computed on saving, and the expenses of group 1 must be those committed in group 3.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo49;

// The computed lines of the four documents, in order: 6 = 4 × 5 / 100 when both are positive (line 5 is a rate in
// percent), else 0; 9 = 10 + 11, 8 = 9 + 12, 13 = 7 − 8; 18 = 14 + 15 − 16 + 17.
void Calcular_ColunasXML49(std::span<Table> documentos);

// Line 3 of group 1 against line 8 of group 3, to the cent: false after its finding.
bool BG_XML_49_Validar(Execucao& execucao, const Documentos& documentos);

} // namespace general_balance
