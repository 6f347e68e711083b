// Money moving between the accounts of one entity, and the bank's book that every event writes to.
#pragma once

#include "demo/events/books.h"

namespace demo {

// Between two accounts, or between two sources within one account.
void Transferir(Books& books, QDate data, const ContaBancaria& origem, const ContaBancaria& destino, Currency valor);

// The rest of this header is for the other events.

// A reversal is a negative amount on the side that it undoes.
struct MovimentoBancario {
    Currency entrada;
    Currency saida;
    QString documento;
    QString nome;
};

void MoverBanco(Books& books, const ContaBancaria& conta, QDate data, const MovimentoBancario& movimento);

} // namespace demo
