// The lines of both sides of the financial balance, block by block.
#pragma once

#include "statements/financial_balance/balanco_financeiro.h"

namespace statements {

BalancoFinanceiro MontaLadosFinanceiros(const Contexto& contexto, FormaDasTransferencias forma);

} // namespace statements
