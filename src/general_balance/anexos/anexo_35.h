// Annex 35, the closing trial balance laid on the court's chart of the annex: every line of the chart file, the
// analytic accounts of period 15 on their lines and rolled up once to each of their headings.
#pragma once

#include "platform/table/table.h"
#include "statements/trial_balance/vista.h"

#include <QString>

#include <vector>

namespace general_balance {

class Execucao;

// The court's chart of the annex's lines, among the auxiliary files of the table folder.
inline const QString kPlanoDoAnexo35 = "BalancoGeralPlanoContas2020_v1.xml";

struct LinhaDoPlano {
    int numero;
    QString codigo; // As the court writes it, with its dots.
    QString descricao;
};

// The lines in the file's order. Raises, naming the file, when it is damaged or lacks NUMERO or CODIGO.
std::vector<LinhaDoPlano> CarregaPlanoDoAnexo35(const QString& arquivo);

// One document line per chart line, with the analytic rows of `ug` added to the line of their account and to each
// distinct heading above it.
Table LancaNoPlano(const std::vector<LinhaDoPlano>& plano, const std::vector<statements::LinhaDoBalancete>& linhas,
                   int ug);

// The trial balance's own annex-35 report of period 15.
void ImprimirXML35(Execucao& execucao);

} // namespace general_balance
