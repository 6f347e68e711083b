// The last stage of an expense: paying, with what is withheld, and getting the money back.
#pragma once

#include "demo/events/liquidacao.h"

namespace demo {

// TIPO_DOC_FINANCEIRO.CODIGO
enum class Meio { Cheque = 1, Doc = 2, Dinheiro = 3, Ted = 5, Transferencia = 6 };

// What leaves one account.
struct Saque {
    ContaBancaria conta;
    Currency valor;
};

struct Retencao {
    ContaExtra conta;
    Currency valor;
};

struct NovoPagamento {
    QDate data;
    std::optional<Currency> valor; // Before retentions; all that is left of the liquidation when absent.
    std::vector<Retencao> retencoes;
    // They must add up to the net amount. With none, it leaves the entity's account for the commitment's source.
    std::vector<Saque> saques;
    Meio meio = Meio::Ted;
};

struct Pagamento {
    Liquidacao liquidacao;
    int parcela = 0; // DESSUB.NUMSUB
    int ordpg = 0;
    int numero = 0; // The order's number as the court sees it.
};

Pagamento Pagar(Books& books, const Liquidacao& liquidacao, const NovoPagamento& novo);
// Commits, liquidates and pays on the commitment's day.
Pagamento EmpenharEPagar(Books& books, const NovoEmpenho& novo, const std::vector<Retencao>& retencoes = {});
// Undoes the whole order, retentions too, with an order of its own. An extra-budget payment is annulled the same way.
Pagamento AnularPagamento(Books& books, const Pagamento& pagamento, QDate data);
// Takes back what was not spent of an advance, undoing that much of its payment, liquidation and commitment.
Pagamento DevolverAdiantamento(Books& books, const Pagamento& adiantamento, QDate data, Currency valor);

} // namespace demo
