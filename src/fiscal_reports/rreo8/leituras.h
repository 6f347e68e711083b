// What RREO annex 8 reads besides the revenue, expense and amounts left to pay of Livros: the bank details and their
// balances, the payments by bank detail, the commitments of the restos sheets '3211', the extra-budget movements
// through the FUNDEB and salário-educação accounts and the pending reconciliation items. Each is one query, read on
// first use and grouped; the lines pick from them in memory.
#pragma once

#include "fiscal_reports/model/mascara.h"
#include "fiscal_reports/readers/livros.h"
#include "platform/values/currency.h"

#include <QDate>

#include <memory>

namespace db {
class Connection;
}

namespace fiscal_reports {
class MovimentosDaDespesa;
}

namespace fiscal_reports::rreo8 {

// A bank detail (DESCON_DETALHE) with its ORDCAI balance, credits less debits, up to 1 January, 31 December and
// the period end.
struct DetalheBancario {
    QString conta;
    int contad;
    Codigo fonte;
    Codigo tipoMsc;
    Codigo fundo; // GO's fund code, FONGRUPO || FONCODIGO || VINGRUPO
    Currency noInicio;
    Currency emDezembro;
    Currency noFim;
};

// Payments (RATEIO_PAGAMENTO) from one bank detail, by their sheet's EXTRA and whether it is a restos sheet
// ('321…'), up to the period end and up to 31 March; and, for the 2021 layout's use of last year's FUNDEB surplus,
// up to and after 31 March 2021, with no other bound.
struct PagamentoPorConta {
    QString conta;
    std::optional<int> contad;
    Codigo extra;  // the sheet's EXTRA; null without a commitment
    bool comFicha; // it has a commitment and that a sheet
    bool deRestos; // the sheet's BALCO is like '321%'
    bool comOrdem; // its payment order is in ORDPAG
    Currency ateOFim;
    Currency ateMarco;
    Currency ateMarcoDe2021;
    Currency aposMarcoDe2021;
};

// The commitments of a restos sheet (BALCO '3211…'), by the commitment's source and mark and the programme.
struct EmpenhoDeRestos {
    int ficha;
    Codigo fonte;       // DESPES.FONTE_STN
    Codigo tipoMsc;     // DESPES.TIPO_MSC
    Codigo cfpro;       // DESDIS.CFPRO
    Codigo programa;    // COALESCE(DESDIS.CFPRO, DESPES.CFPRO_ANT)
    int empenhos;       // dated up to the period end
    Currency empenhado; // up to the period end, cancellations included
    Currency cancelado; // the negative commitments up to the period end, as stored
    Currency noInicio;  // up to 1 January
    Currency pago;      // up to the period end
    Currency liquidado; // VIEWLIQ, up to the period end
};

// Payments and receipts through an extra-budget account, by its court account and the bank account's kind and
// source.
struct MovimentoExtra {
    Codigo balcoTce;
    Codigo tipoDaConta;  // DESCON.TIPO
    Codigo fonteDaConta; // DESCON_DETALHE.FONTE_STN
    Codigo fonteDoBanco; // DESCON.FONTE_STN
    Currency pago;
    Currency recebido;
};

// A pending item of CONCILIA at the period end, with its bank account's kind; only the accounts still open then.
struct ItemDeConciliacao {
    int grupo;
    Codigo tipoDaConta;
    Currency credito;
    Currency debito;
};

class Leituras {
public:
    // Of the books and day of `livros`, whose reconciliation and cash book it takes.
    explicit Leituras(Livros& livros);
    ~Leituras();

    const std::vector<DetalheBancario>& Detalhes();
    const std::vector<PagamentoPorConta>& Pagamentos();
    const std::vector<EmpenhoDeRestos>& Restos();
    const std::vector<MovimentoExtra>& Extras();
    const std::vector<ItemDeConciliacao>& Conciliacao();
    // PARAMSTN.TIPO_CONTA = 'S': the FUNDEB and salário-educação bank accounts are told by their kind, else by
    // their detail's source.
    bool ContasPorTipo();

private:
    // A row of DESCON.
    struct ContaBancaria {
        QString conta;
        std::optional<QString> tipo;
        QDate encerramento; // DATA_ENCERRA
        std::optional<QString> fonte;
    };
    const std::vector<ContaBancaria>& ContasBancarias();
    std::vector<PagamentoPorConta> PagamentosDe(const MovimentosDaDespesa& movimentos);
    std::vector<EmpenhoDeRestos> RestosDe(const MovimentosDaDespesa& movimentos);
    std::vector<MovimentoExtra> ExtrasDe(const MovimentosDaDespesa& movimentos);

    Livros& livros_;
    db::Connection& conexao_;
    QDate fim_;
    std::unique_ptr<std::vector<DetalheBancario>> detalhes_;
    std::unique_ptr<std::vector<PagamentoPorConta>> pagamentos_;
    std::unique_ptr<std::vector<EmpenhoDeRestos>> restos_;
    std::unique_ptr<std::vector<MovimentoExtra>> extras_;
    std::unique_ptr<std::vector<ItemDeConciliacao>> conciliacao_;
    std::unique_ptr<std::vector<ContaBancaria>> contasBancarias_;
    std::optional<bool> contasPorTipo_;
};

} // namespace fiscal_reports::rreo8
