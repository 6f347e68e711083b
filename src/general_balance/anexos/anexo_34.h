// Annex 34, the movement of the fixed assets by account of the court's chart.
#pragma once

#include "platform/table/table.h"

namespace general_balance {

// The current balance of every line from its opening balance and movements, as the typing grid's save does.
void Calcular_Colunas(Table& linhas);

} // namespace general_balance
