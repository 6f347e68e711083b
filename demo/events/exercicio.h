// Opening and closing a year, and what passes from one to the next.
#pragma once

#include "demo/events/extra.h"

namespace demo {

// What is unpaid of a commitment. One that is only partly liquidated gives two: a processed and an unprocessed one.
struct Resto {
    int numero = 0;
    QDate data;
    FichaDespesa ficha; // The codes of its own year.
    int credor = 0;
    QString historico;
    Currency original;
    Currency valor;
    QDate liquidacao;                 // Missing on an unprocessed one.
    std::optional<int> pkempAnterior; // In the closed year's database.

    bool IsProcessado() const { return liquidacao.isValid(); }
};

struct SaldoBancario {
    ContaBancaria conta;
    Currency valor;
};

// The balance, a debit when positive, of an account that no register stands behind: fixed assets, loans, net equity.
struct SaldoContabil {
    int empresa = 0;
    QString balco;
    Currency valor;
    std::optional<int> credor;
};

// A year's last position. Registers keep their numbers from year to year.
struct Posicao {
    std::vector<SaldoBancario> bancos;
    std::vector<SaldoExtra> extras;
    std::vector<Resto> restos;
    std::vector<SaldoContabil> contas;
};

// Posts the balances on 1 January, with whatever does not balance as the result of earlier years, and carries the
// unpaid commitments over. On the next day it puts those into execution.
void AbrirExercicio(Books& books, const Posicao& posicao);
// On 31 December: inscribes what is unpaid, closes the budget, and carries the result to net equity.
void EncerrarExercicio(Books& books);
Posicao PosicaoFinal(Books& books);

// A commitment that this year received from an earlier one.
struct RestoAberto {
    Empenho empenho;
    int empresa = 0;
    int ano = 0;
    Currency valor;
    std::optional<Liquidacao> liquidacao; // Of a processed one.
};

std::vector<RestoAberto> RestosAbertos(Books& books);

} // namespace demo
