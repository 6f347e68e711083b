// The receipts of one month that make up the current net revenue, one row per receipt, for the accountant to check
// the annex against the books.
#pragma once

#include "platform/table/table.h"

namespace db {
class Connection;
}

namespace fiscal_reports::rreo3 {

// NLANC, CODRE, FICHA, NOMRE and REALIZADA of the budget receipts of `mes` (1 to 12) on a current revenue of a
// registered entity, and of the deduction receipts that reduce one, each counted once. Raises an Error for another
// month.
Table LancamentosDaRcl(db::Connection& conexao, int mes);

} // namespace fiscal_reports::rreo3
