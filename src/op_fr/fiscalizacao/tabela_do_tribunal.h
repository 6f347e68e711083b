// The court's table of revenue lines, which the revenue audit fills in.
#pragma once

#include "op_fr/fiscalizacao/receita_do_bimestre.h"

namespace op_fr {

struct LinhaDoTribunal {
    int numero;
    QString descricao; // "1.1.0.0.00.0.0 - IMPOSTOS"
    Arrecadacao valores;
};

// In the file's order, with zero amounts. Raises, naming the file, when it is missing, damaged or has no lines.
std::vector<LinhaDoTribunal> CarregaTabelaDoTribunal(const QString& arquivo);

// Gives each line the amounts of its revenue code and works out the totals. A code without a line is dropped.
void Preenche(std::vector<LinhaDoTribunal>& linhas, const std::vector<NivelArrecadado>& receitas);

} // namespace op_fr
