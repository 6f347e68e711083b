// The bank accounts that annexes 27 and 28 list, read once per run: every account of the run's entity open on the
// year's first day but cash, its parts by source of funds with their balances, and the state of its reconciliation
// on the year's last day.
#pragma once

#include "fiscal_reports/readers/livros.h"
#include "general_balance/chaves.h"
#include "platform/db/sql.h"
#include "platform/values/currency.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace db {
class Connection;
}

namespace general_balance {

// The court's kinds of bank account.
inline const QStringList kTiposDeConta{"01 - CONTA CORRENTE", "02 - CONTA POUPANÇA", "03 - CONTA INVESTIMENTO"};
// A part's kind of account, in SQL, by its court account `balcoTce` (DESCON_DETALHE.BALCO_TCE): the annexes' list of
// accounts and the typing tab's account search name it alike.
db::Sql TipoDaConta(const char* balcoTce);

// One part of an account (DESCON_DETALHE).
struct DetalheDaConta {
    int contad = 0;
    QString tipoConta; // "01 - CONTA CORRENTE", "02 - CONTA POUPANÇA" or "03 - CONTA INVESTIMENTO".
    QString fonte;
    QString fonteDescricao;
    Currency saldoAnterior; // ORDCAI credits less debits up to 1 January, its opening entries included.
    Currency saldoAtual;    // The same up to 31 December.
};

struct ContaBancaria {
    QString conta; // DESCON.CONTA
    QString nome;
    QString unidadeGestora; // TABEMPRESA.CODLO_TCE of the account's entity.
    QString banco;
    QString agencia;
    QString contaCorrente;
    std::vector<DetalheDaConta> detalhes;
    Currency saldoContabil; // Every entry of the account up to 31 December, whatever its part.
    // CONCILIA on 31 December: the pending items of groups 1 to 4, each the amount that the procedure signs (bank
    // credits, bank debits, booked debits, booked credits), and the bank balance of its group 5.
    std::array<Currency, 4> pendentes;
    Currency saldoBancario;
};

// Ordered by bank, agency, current account and account; the parts by their code. `conciliacao` is CONCILIA on the
// year's last day, and `caixa` the cash book by day, of which the balances are summed.
std::vector<ContaBancaria> LeContasBancarias(db::Connection& conexao, const ChavesDoBalanco& chaves,
                                             const std::vector<fiscal_reports::ItemConciliado>& conciliacao,
                                             const std::vector<fiscal_reports::CaixaDoDia>& caixa);

// The pending items' signs in the bank balance, as CONCILIA adds them to the book balance.
inline constexpr std::array<int, 4> kSinaisDosPendentes = {-1, 1, -1, 1};

} // namespace general_balance
