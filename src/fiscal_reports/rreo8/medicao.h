// The revenue and expense of RREO annex 8's "SQL" lines, taken in memory from the facts that Livros read once.
// Amounts are in reais; the cycle divides and rounds them.
#pragma once

#include "fiscal_reports/readers/valores.h"
#include "fiscal_reports/rreo8/catalogo.h"
#include "fiscal_reports/rreo8/quantias.h"

namespace fiscal_reports::rreo8 {

// The budget sheets that the line counts, and the deductions of its kind budgeted against the sheets that it
// deducts from: a deduction sheet counts, for each sheet that RECORC_DEDUCOES pairs with its code, that pair's
// budget and its changes and collections on that sheet.
ValoresDeReceita MedeReceita(const Receitas& receitas, const Medida& medida);

// The budget sheets that `condicao` takes, with their execution up to the period end; the commitments without those of
// kind 'RD', those that reinforce them and those of no kind.
ValoresDeDespesa MedeDespesa(const Despesas& despesas, const CondicaoDeDespesa& condicao);

// Fills an "SQL" line of the 2021 layout by its group's query. No line gets a percentage; the unprocessed restos a
// pagar only at the sixth bimester.
using MedeLinha = std::function<void(Consulta, const Linha<Medida>&, Row&)>;
MedeLinha MedidorDe2021(Livros& livros, Quantias& quantias, LinhasDoAnexo& linhas, int bimestre);

} // namespace fiscal_reports::rreo8
