// Annex 02, revenue and expense by economic category on the court's 59 lines.
#pragma once

#include <QString>

namespace general_balance {

class Execucao;

// Checks the stored document `arquivo` against itself and against the budget balance of annex 11 (`arquivo2`, whose
// comparisons are left out while it is not stored), by the court's sixteen rules, each named by its key (A2L15C1 ..
// A2L60C1) in the court's numbering, which runs one ahead of the catalogue from line 26 on. The findings go to the
// report; false when there were any, or when `arquivo` is not stored. The engine runs no check of this annex.
bool BG_XML_02_Validar(Execucao& execucao, const QString& arquivo, const QString& arquivo2);

} // namespace general_balance
