// Events outside the budget: deposits, amounts to recover, gains and losses of investments, transfers between entities.
//
// A receipt is undone by Estornar and a payment by AnularPagamento.
#pragma once

#include "demo/events/pagamento.h"
#include "demo/events/receita.h"

namespace demo {

struct MovimentoExtra {
    QDate data;
    ContaExtra extra;
    Currency valor;
    std::optional<ContaBancaria> conta; // The entity's first bank account when absent.
};

Recebimento ReceberExtra(Books& books, const MovimentoExtra& movimento);
Pagamento PagarExtra(Books& books, const MovimentoExtra& movimento);
// Writes off a deposit that nobody claimed. No money moves; the account only gives the source.
void CancelarDeposito(Books& books, const MovimentoExtra& movimento);

struct Repasse {
    Pagamento pagamento;
    Recebimento recebimento;
};

// Money that one entity hands to another.
Repasse Repassar(Books& books, QDate data, const ContaBancaria& origem, const ContaBancaria& destino, Currency valor);
// A contribution handed to a plan of the pension fund, which takes it in the account `variacao` of the contributions
// (451320101 for the financial plan's cover of its insufficiencies) rather than among the ordinary transfers. Estornar
// undoes it on the same account.
Repasse Aportar(Books& books, QDate data, const ContaBancaria& origem, const ContaBancaria& destino, Currency valor,
                const char* variacao);

// What the ledger says is owed on a deposit account, or with a minus sign to be recovered, for one source of funds.
struct SaldoExtra {
    ContaExtra extra;
    QString fonte;
    Currency valor;
};

// The balances that are not zero.
std::vector<SaldoExtra> SaldosExtras(Books& books);

// The rest of this header is for the other events.

struct Situacao;

Recebimento EstornarEntradaExtra(Books& books, const Recebimento& estornado, const MovimentoExtra& movimento);
void LancarSaidaExtra(Books& books, const Situacao& situacao, const Saque& saque, QDate data, int ordem);
// For the lines of money that came in under the receipt `nlanc`, or that went back when the amount is negative.
Fields DetalheDeEntrada(int nlanc, Currency valor);

} // namespace demo
