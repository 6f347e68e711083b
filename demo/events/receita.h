// Events of budget revenue: collecting, deducting and reversing.
#pragma once

#include "demo/events/books.h"

namespace demo {

struct NovaReceita {
    QDate data;
    FichaReceita ficha;
    Currency valor;
    std::optional<ContaBancaria> conta; // The entity's account for the sheet's source when absent.
};

struct Recebimento {
    int nlanc = 0;
};

Recebimento Arrecadar(Books& books, const NovaReceita& receita);
// Gives the FUNDEB its share, positive, of a revenue whose deduction was forecast.
Recebimento Deduzir(Books& books, const NovaReceita& deduzida);
// Reverses a collection, a deduction or an extra-budget receipt: `valor` of it, positive, or else what is left of it.
Recebimento Estornar(Books& books, const Recebimento& recebimento, QDate data, std::optional<Currency> valor = {});

// The rest of this header is for the other events.

struct LinhaDeReceita {
    int ficha = 0;
    ContaBancaria conta;
    QDate data;
    Currency valor;
    QString historico;
};

// The receipt and its bank movement, with no entry.
Recebimento InserirRecebimento(Books& books, const LinhaDeReceita& linha, const Fields& mais = {});

} // namespace demo
