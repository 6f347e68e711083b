// The one change that the cash flow makes to the books: payments of carried commitments that were posted without an
// expense category or function take those of their commitment, so that they fall into a line.
#pragma once

#include "statements/frame/contexto.h"

namespace statements {

// Lifts the diary locks meanwhile. A code that an entry already has is never erased, and a failure or a cancel leaves
// the ledger and the locks as they were.
void CompletaClassificacaoDosPagamentos(const Contexto& contexto);

} // namespace statements
