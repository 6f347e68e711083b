// Annex 1 of Lei 4.320/64, revenue and expense by economic category: the revenue collected in the year by category and
// group, the expense committed by category and group, and the deficit or surplus rows that balance each category.
#pragma once

#include "platform/values/currency.h"

#include <QString>

#include <vector>

namespace general_balance {

class Execucao;

struct LinhaDoAnexo1 {
    int categoria; // Revenue 1 current, 2 capital; expense 3 current, 4 capital.
    QString nome1; // "RECEITAS CORRENTES", ...
    QString grupo; // Revenue: the two first characters of the level-2 code (of N7 without one); expense: 1 to 6.
    QString nome2;
    Currency execucao;
};

struct Anexo1 {
    std::vector<LinhaDoAnexo1> receitas; // By category and group; the balancing rows have group "99".
    std::vector<LinhaDoAnexo1> despesas; // The same; their balancing rows keep the 9.

    // The sum of a revenue group over its rows, 0 when it has none.
    Currency Receita(const QString& grupo) const;
    Currency Despesa(const QString& grupo) const;
};

// Inserts the intra-budget twins of the level-1 and level-2 revenue codes that are missing from RECTAB (7... of 1...,
// 8... of 2...), then computes the annex for the run's entity up to the run's last day.
Anexo1 CarregaAnexo1(Execucao& execucao);

// The print of annex 02: annex 1 computed afresh, revenue and expense side by side, each category with its groups and
// its sub-total, and the total of each side.
void ImprimirXML02(Execucao& execucao);

} // namespace general_balance
