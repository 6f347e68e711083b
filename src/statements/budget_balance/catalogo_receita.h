// The lines of the budget balance's revenue tables.
#pragma once

#include "statements/budget_balance/execucao.h"
#include "statements/budget_balance/linha_orcamento.h"

namespace statements {

using CatalogoReceita = Catalogo<LinhaOrcamento<FatoReceita>>;

CatalogoReceita LinhasDaReceita(int exercicio, bool regras2018);
CatalogoReceita LinhasDaReceitaIntra();

} // namespace statements
