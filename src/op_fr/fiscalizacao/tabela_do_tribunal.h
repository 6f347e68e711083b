// The court's table of revenue lines, which the revenue audit fills in.
#pragma once

#include "op_fr/fiscalizacao/receita_do_bimestre.h"

#include <QStringList>

namespace op_fr {

struct LinhaDoTribunal {
    int numero;
    QString descricao; // "1.1.0.0.00.0.0 - IMPOSTOS"
    Arrecadacao valores;
};

// The keys of the table's totals: the line of the deductions is the sum of the current and the capital ones, and the
// grand total, line 3490, the revenue categories less the deductions.
inline const QString kChaveDasDeducoes = "900000000";
inline const QStringList kChavesDasDeducoes{"910000000", "920000000"};
inline const QStringList kChavesDoTotal{"10000000", "20000000", "70000000", "80000000", "90000000"};
inline constexpr int kLinhaDoTotal = 3490;

// The digits of the code with which a line's description starts: "1.1.1.2.50.0.1 - ..." is 11125001, a deduction
// "9.1.1.1.2.50.0.1 ..." 911125001, a subdivision "1.7.1.8.99.1.1.01 - ..." 1718991101.
QString ChaveDaLinha(const QString& descricao);
// The key of a revenue code among the lines: whatever starts with 9 is taken for a deduction (9 digits), the funds of
// earlier years too, which so stay out of the total; a subdivision of 1718.99.1.1 or 2418.99.1.1 keeps 12 digits, the
// rest 8.
QString ChaveDaReceita(const QString& codigo);

// In the file's order, with zero amounts. Raises, naming the file, when it is missing, damaged or has no lines.
std::vector<LinhaDoTribunal> CarregaTabelaDoTribunal(const QString& arquivo);

// Gives each line the amounts of its revenue code and works out the totals. A code without a line is dropped.
void Preenche(std::vector<LinhaDoTribunal>& linhas, const std::vector<NivelArrecadado>& receitas);

} // namespace op_fr
