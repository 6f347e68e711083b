// The rows of the suite's registers that events refer to. Books finds them.
#pragma once

#include "demo/events/fields.h"

namespace demo {

// A budget unit.
struct Unidade {
    QString codlo; // Branch, body and unit, two digits each.
    int codigoTce = 0;
};

struct FichaDespesa {
    int numero = 0;
    int empresa = 0;
    Unidade unidade;
    QString cfpro; // 04.122.0002.2003.0000
    QString catec; // 3.3.90.30.00
    QString fonte; // 100000
    Currency dotacao;
};

struct FichaReceita {
    int numero = 0;
    int empresa = 0;
    Unidade unidade;
    QString codre; // 1118.01.1.1.00
    QString fonte;
    Currency previsao;
};

// The part of a cash or bank account that belongs to one source of funds.
struct ContaBancaria {
    QString conta;
    int contad = 0;
    int empresa = 0;
    Unidade unidade;
    QString balco; // In the court's chart.
    QString fonte;
    int banco = 0;
    QString agencia;
    QString numero;
    QString digito;
};

// An extra-budget account. Its revenue sheet and its expense sheet bear its own number.
struct ContaExtra {
    enum class Especie { Deposito, Realizavel, AjusteDeInvestimento, Transferencia };

    int numero = 0;
    int empresa = 0;
    Unidade unidade;
    QString descricao;
    QString balco; // In the court's chart.
    int credor = 0;

    Especie GetEspecie() const;
};

// PODER, ORGAO and UNIDADE, which most tables hold beside the whole code and each under names of its own.
Fields PartesDaUnidade(const QString& codlo, const char* poder = "PODER", const char* orgao = "ORGAO",
                       const char* unidade = "UNIDADE");

} // namespace demo
