// The measures of RREO annex 12's "SQL" lines, taken in memory from the facts that Livros read once. Amounts are in
// reais; the cycle divides and rounds them.
#pragma once

#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/readers/valores.h"
#include "fiscal_reports/rreo12/medida.h"

namespace fiscal_reports::rreo12 {

// The budget sheets that one of the line's alternatives takes, and the deductions (9…, but not 999, 95 or 97) that
// RECORC_DEDUCOES pairs with a sheet that it takes.
ValoresDeReceita MedeReceita(const Receitas& receitas, const Medida& medida);

// The budget sheets that the line takes (its category on COALESCE(CATEC_STN, CATEC)), and on them the commitments
// whose CATEC_STN fits the category too, leaving out those of type 'RD' and their reinforcements.
ValoresDeDespesa MedeDespesa(const Despesas& despesas, const Medida& medida);

// Goiás: the budget of the sheets that the line takes by their own CATEC, and, whether their sheet is taken so or
// not, the commitments of sheets that the line's other masks take by the commitment's own CATEC.
ValoresDeDespesa MedeDespesaDeGoias(const Despesas& despesas, const Medida& medida);

// The commitments on budget sheets of the line's modalities whose ANO_REF is the year before `ano`, or two years
// before or earlier; every kind of commitment counts.
ValoresDeDespesa MedeControle(const Despesas& despesas, const Medida& medida, int ano);

// Whether a sheet of that function, subfunction, source and TIPO_MSC passes the line's masks, as SQL would take it.
bool AceitaFicha(const Medida& medida, const FichaDeDespesa& ficha);

} // namespace fiscal_reports::rreo12
