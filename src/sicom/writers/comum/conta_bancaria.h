// A cash, bank or investment account as the court identifies it.
#pragma once

#include "sicom/generation/campo.h"

namespace sicom {

struct ContaBancaria {
    QString banco;
    QString agencia;
    QString conta;
    QString digito;
    int tipo = 0;

    // Bank 3, branch 4, account 12, check digit 1, kind 2.
    Campo Campos() const;

    friend bool operator==(const ContaBancaria&, const ContaBancaria&) = default;
    friend bool operator<(const ContaBancaria& a, const ContaBancaria& b);
};

// The account that the court expects for a detail posted to ledger account `balcoTce`. Cash and investments have
// conventional numbers in place of the `cadastrada` ones; the kind always comes from the ledger account.
ContaBancaria ContaParaOTCE(const QString& balcoTce, ContaBancaria cadastrada);

} // namespace sicom
