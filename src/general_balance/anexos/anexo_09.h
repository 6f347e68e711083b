// Annex 09, the additional credits opened in the year (Lei 4.320 annex 29): per legal act, each budget classification
// and source with its appropriation before the act, what was opened from surplus, excess revenue, annulments and
// credit operations, and its appropriation after it. Its lines live in TCEMS_XML_009; the stored document is their
// copy.
#pragma once

#include <QString>

namespace general_balance {

class Execucao;

// The stored document's lines of the run's entity whose law number is "0" or whose law date is missing, each a finding
// in the report. True when there is none, and when the document is not stored.
bool BG_XML_09_Validar(Execucao& execucao, const QString& arquivo);

// The credits of the run's entity from TCEMS_XML_009, by law and decree; blank when there are none.
void ImprimirXML09(Execucao& execucao);

} // namespace general_balance
