// Revenue forecast and collected in a bimester, at every level of its classification and under the court's codes.
#pragma once

#include "platform/values/currency.h"

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace op_fr {

struct Arrecadacao {
    Currency previsaoInicial;
    Currency previsaoAtualizada;
    Currency noBimestre;
    Currency ateOBimestre;

    Currency Saldo() const { return previsaoAtualizada - ateOBimestre; }
    Arrecadacao& operator+=(const Arrecadacao& outra);
    Arrecadacao operator-() const { return {-previsaoInicial, -previsaoAtualizada, -noBimestre, -ateOBimestre}; }
};

struct NivelArrecadado {
    QString codigo; // 1112.01.1.1.00; a deduction has a 9 before the code of the revenue that it reduces.
    QString descricao;
    Arrecadacao valores;
};

// The file turns the deductions positive and lists the transfers of the Union below their official level. The print
// keeps the deductions' sign and lists only the current transfers.
enum class Finalidade { Arquivo, Impressao };

// Ordered by code, then description. Raises unless `bimestre` is 1 to 6.
std::vector<NivelArrecadado> ReceitaDoBimestre(db::Connection& conexao, int exercicio, int bimestre,
                                               Finalidade finalidade = Finalidade::Arquivo);

} // namespace op_fr
