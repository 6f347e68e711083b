// Quadro A of the balance sheet: assets, liabilities and net equity down to the sixth level of the chart.
#pragma once

#include "platform/table/table.h"
#include "statements/ledger/razao.h"

namespace statements {

// Both leave out the lines without a balance, and the accounts that lack one of their headings in the chart.
// When no asset has a balance, all are listed.
Table QuadroDoAtivo(const Contexto& contexto, const Razao& razao);
Table QuadroDoPassivo(const Contexto& contexto, const Razao& razao);

} // namespace statements
