// The closed year's figures of the by-source balance, the changes in net assets and the cash flow read straight from
// that year's books, without running the statements. Each adds into the rows of a run, appending those it does not
// find.
#pragma once

#include "statements/previous_year/linhas_guardadas.h"
#include "statements/sources/agrupamento_fonte.h"

namespace statements {

// Revenue ("A_") and deductions ("B_") by source, from the receipts.
void CalcularAnexo13B(const Ambiente& anterior, const AgrupamentoFonte& agrupamento, const std::vector<int>& empresas,
                      LinhasGuardadas& linhas);
// The totals of classes 3 and 4, and the changes in assets and liabilities that the budget's execution makes.
void CalcularAnexo15(const Ambiente& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas);

} // namespace statements

namespace statements {

// Every value line of the cash flow, each for all entities from one grouped read of receipts, payments and journal.
void CalcularAnexo18(const Ambiente& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas);

} // namespace statements
