// The measures of RREO annex 4's "SQL" lines, taken in memory from the facts that Livros read once. Amounts are in
// reais; the cycle divides and rounds them.
#pragma once

#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/readers/valores.h"

namespace fiscal_reports::rreo4 {

// The line's sheets of the plan (`mascara` on their code) and the deductions that reduce them: a deduction sheet
// (code 9…) of the plan counts when RECORC_DEDUCOES pairs its code with a sheet that the line takes (by
// `mascaraDaDeducao`, which is `mascara` but in one line of 2019).
ValoresDeReceita MedeReceita(const Receitas& receitas, const Mascara& mascara, const Mascara& mascaraDaDeducao,
                             const FiltroDoPlano& plano);

// A row of ANEXO_RREO_04_AUXILIAR: a subdivision's share of the budget in one plan, in reais.
struct DotacaoAuxiliar {
    Codigo desdobro; // CATEC_DESDOBRO
    Codigo plano;    // TIPO_PLANO
    // DOT_INICIAL, then DOT_ALTER_1 to DOT_ALTER_6; null where the table holds null.
    std::array<std::optional<Currency>, 7> valores;
};

// The commitments of the plan whose detailed element fits `elemento`, on budget sheets; the budget of the sheets
// whose element fits `orcamento`; and, where `auxiliares` is given, the shares of the allocation table whose
// subdivision fits `elemento`, with the changes of the bimesters up to `bimestre`.
ValoresDeDespesa MedeDespesa(const Despesas& despesas, const Mascara& orcamento, const Mascara& elemento,
                             const FiltroDoPlano& plano, const std::vector<DotacaoAuxiliar>* auxiliares,
                             QChar tipoPlano, int bimestre);

// 2019's reading of the previous exercise: per budget sheet whose CATEC fits `elemento`, its budget and its
// commitments whose CATEC fits it too.
ValoresDeDespesa MedeDespesaPorFicha(const Despesas& despesas, const Mascara& elemento, const FiltroDoPlano& plano);

enum class Saldo { CreditoMenosDebito, DebitoMenosCredito };

// The ledger's entries on `contas` of the plan; `ateEncerramento` leaves out the entries of kind beyond 32.
Currency MedeContas(const std::vector<MovimentoContabil>& razao, const Mascara& contas, const FiltroDoPlano& plano,
                    bool ateEncerramento, Saldo saldo);

// The periodic contributions 1990.01.1 and 7990.01.1 collected on the plan's budget sheets; from 2021 also the
// deductions that reduce them. Nothing when no collection qualifies.
std::optional<Currency> MedeAportesPeriodicos(const Receitas& receitas, const FiltroDoPlano& plano, bool comDeducoes);

// The RPPS budget reserve: sheets of function 99, subfunction 997 and element 9.9.99.
Currency MedeReservaDoRpps(const Despesas& despesas, const FiltroDoPlano& entidade);

// The forecast of the '999' revenues, with the deductions budgeted against them.
Currency MedeRecursosDeAnosAnteriores(const Receitas& receitas, const FiltroDoPlano& entidade);

} // namespace fiscal_reports::rreo4
