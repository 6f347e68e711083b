// The facts that the fiscal reports take from one year's books up to one day, each source read once and grouped;
// every line then picks its facts in memory by its masks. RREO annexes 4, 8 and 12 read them alike.
#pragma once

#include "fiscal_reports/readers/origem.h"
#include "fiscal_reports/readers/receitas_mensais.h"
#include "platform/values/currency.h"

#include <QDate>

#include <future>
#include <map>
#include <memory>
#include <stop_token>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace statements {
class EmpenhosAPagar;
class RazaoCompartilhado;
} // namespace statements

namespace fiscal_reports {

class Estante;
class MovimentosDaDespesa;

// A revenue sheet of RECDIS.
struct FichaDeReceita {
    int ficha;
    Codigo codre;      // codes beginning with 9 are deductions
    bool orcamentaria; // EXTRA = 'N'
    Origem origem;
    Currency previsto;      // TOTOR
    bool extraNulo = false; // EXTRA null, which some lines count with the budget's own sheets
};

// Forecast changes (RECALP) or collections (RECEIT) of a sheet, by the item that a deduction reduces (null when
// none).
struct MovimentoDeReceita {
    int ficha;
    std::optional<int> deduzida;
    Currency valor;
};

// A budgeted deduction of RECORC_DEDUCOES: the deduction's code and the sheet that it reduces.
struct ParDeDeducao {
    Codigo codigoDaDeducao; // CODRE_REF
    int ficha;
    Currency valor;
};

struct Receitas {
    std::map<int, FichaDeReceita> fichas;
    std::vector<MovimentoDeReceita> alteracoes;        // all of them (annex 4)
    std::vector<MovimentoDeReceita> alteracoesAteOFim; // dated up to the period end (annexes 8 and 12)
    std::vector<MovimentoDeReceita> arrecadacoes;      // up to the period end
    std::vector<ParDeDeducao> deducoes;
};

// An expense sheet of DESDIS, with its changes (DESALD) up to the period end.
struct FichaDeDespesa {
    int ficha;
    Currency dotacao;
    Currency alteracoes;
    Codigo catecStn;
    Codigo catec;
    Codigo funcao;
    Codigo subfuncao;
    bool orcamentaria; // EXTRA = 'N'
    Origem origem;
    // What the education and health annexes classify by: the programme, its modality and element, the suite's mark
    // of the school level (TIPO_ZUVA), the court's mark of a source (TIPO_MSC) and the state's fund code FONGRUPO ||
    // FONCODIGO || VINGRUPO, joined after reading and null when one of its parts is.
    Codigo cfpro;
    Codigo modalidade;
    Codigo tipoZuva;
    Codigo tipoMsc;
    Codigo elemento;
    Codigo fundo;
    Codigo extra;                  // EXTRA as stored
    Codigo balco;                  // BALCO
    std::optional<int> fichaExtra; // FICHA_EXTRA
};

// The commitments of a sheet of one element and kind, with their liquidations (VIEWLIQ) and payments
// (RATEIO_PAGAMENTO), each up to the period end.
struct ExecucaoDeDespesa {
    int ficha;
    Codigo catecStn;
    Codigo catec;
    Codigo tpem;
    bool reforcaRd; // reinforces a commitment of type 'RD'
    Codigo anoRef;  // ANO_REF, the exercise that a commitment of the carry-over modalities makes up for
    int empenhos;   // commitments dated up to the period end
    Currency empenhado;
    Currency liquidado;
    Currency pago;
};

struct Despesas {
    std::map<int, FichaDeDespesa> fichas;
    std::vector<ExecucaoDeDespesa> execucao;
};

// Entries of CONDIA_TCE up to the period end, by account, entity, source and entry kind.
struct MovimentoContabil {
    Codigo balco;
    std::optional<int> ie;
    Origem origem;
    Currency debito;
    Currency credito;
};

// A row of CONCILIA at the period end: a pending item of a bank account's reconciliation (groups 1 to 4) or its bank
// balance (group 5).
struct ItemConciliado {
    QString conta;
    std::optional<int> grupo;
    Currency credito;
    Currency debito;
    Currency saldoBancario;
};

// Credits less debits of the cash book ORDCAI on one day, of one account and part as the book holds them: null keys
// are kept, and an undated row has the missing date.
struct CaixaDoDia {
    std::optional<QString> conta;
    std::optional<int> contad;
    QDate dia;
    Currency saldo;
};

// A part of a bank account (DESCON_DETALHE), its account's row of DESCON, and the days of the cash book that join it
// on CONTA and CONTAD as SQL joins them. A part without any day of the cash book has none.
struct ParteDaConta {
    QString conta;
    int contad = 0;
    Codigo fonte;   // FONTE_STN
    Codigo tipoMsc; // TIPO_MSC
    Codigo fundo;   // GO's fund code, FONGRUPO || FONCODIGO || VINGRUPO
    bool naDescon = false;
    std::optional<int> empresaDaConta; // DESCON.EMPRESA
    std::vector<std::pair<QDate, Currency>> dias;

    // The credits less debits dated up to `dia`.
    Currency Ate(QDate dia) const;
};

// What CALCULA_APAGAR leaves to pay at a day, by the sheet (DESDIS D) and the commitment (DESPES E) that it joins.
struct APagar {
    Codigo extra;           // D.EXTRA
    Codigo fonte;           // D.FONTE_STN
    Codigo tipoMsc;         // D.TIPO_MSC
    Codigo cfpro;           // D.CFPRO
    Codigo fundo;           // D.FONGRUPO || FONCODIGO || VINGRUPO
    Codigo fonteDoEmpenho;  // E.FONTE_STN
    Codigo catec;           // E.CATEC
    std::optional<int> ano; // of E.DATAE
    Currency aPagar;
    Currency naoProcessado;
    Currency processado;
};

// What one year's books hold up to `fim`. Each source is read on first use and only once.
class Livros {
public:
    // The ledger comes from the first of `razoes` that holds a read of every entity from 1 January up to `fim` of these
    // books when it is first asked for; at a month's last day the revenue sheets and receipts come from the monthly
    // revenue of `estante`, when given.
    Livros(db::Connection& conexao, QDate fim, std::vector<const statements::RazaoCompartilhado*> razoes = {},
           statements::EmpenhosAPagar* aPagar = nullptr, Estante* estante = nullptr);
    Livros(const Livros&) = delete;
    ~Livros();

    db::Connection& Conexao() const { return conexao_; }
    QDate Fim() const { return fim_; }

    const Receitas& LeReceitas();
    const Despesas& LeDespesas();
    const std::vector<MovimentoContabil>& LeRazao();
    const std::vector<ItemConciliado>& LeConciliacao();
    // The whole cash book by day, whatever `fim`: a balance up to any day is the sum of the days up to it.
    const std::vector<CaixaDoDia>& LeCaixa();
    // Starts the reads of the bank accounts, the reconciliation and the cash book, on a connection of their own in the
    // background once the read `apos` ended, for the first of those two to take; a stop of `parada` cancels them.
    // Nothing when either was read or started. Gives when they end, or `apos` when nothing started.
    std::shared_future<void> AntecipaBancos(const std::stop_token& parada, std::shared_future<void> apos = {});
    // Cancels and waits for those reads, when not taken.
    void AbandonaBancos();
    const std::vector<ParteDaConta>& LePartesDasContas();
    // At any day; each day is read once, from `aPagar` when the books were given one.
    const std::vector<APagar>& LeAPagar(QDate dia);
    // The whole commitments, liquidations and payments of these books, when the shelf lends them: then the expense's
    // execution and the reports' other joins of them are summed from them in memory.
    const MovimentosDaDespesa* Movimentos();

private:
    struct Bancos;
    const std::map<int, Origem>& Entidades();
    // Takes the bank reads started ahead, when some are.
    void TomaBancos();

    db::Connection& conexao_;
    QDate fim_;
    std::vector<const statements::RazaoCompartilhado*> razoesCompartilhadas_;
    statements::EmpenhosAPagar* aPagarCompartilhado_;
    Estante* estante_;
    std::optional<std::map<int, Origem>> entidades_;
    std::unique_ptr<Receitas> receitas_;
    std::unique_ptr<Despesas> despesas_;
    std::unique_ptr<std::vector<MovimentoContabil>> razao_;
    std::unique_ptr<std::vector<ItemConciliado>> conciliacao_;
    std::unique_ptr<std::vector<CaixaDoDia>> caixa_;
    std::unique_ptr<Bancos> bancos_;
    std::unique_ptr<std::vector<ParteDaConta>> partes_;
    std::map<QDate, std::vector<APagar>> aPagar_;
};

// The books that the calculations of one run read: a run that computes several annexes over the same books up to the
// same day, as the general balance computes annexes 4, 8 and 12 and RGF annex 1 with its annex 3, lends them one shelf,
// so that each source is read once between them. The books must not change while the shelf lasts.
class Estante {
public:
    // With the ledgers that the run's statements read, the open year's and the closed one's, of which the books take
    // theirs when one serves, and what the run's floating debt reads of what is left to pay.
    // With `despesaInteira`, each books' commitments, liquidations and payments are read whole once (Movimentos), for
    // a run whose several reports would each join them on the server.
    explicit Estante(std::vector<const statements::RazaoCompartilhado*> razoes = {},
                     statements::EmpenhosAPagar* aPagar = nullptr, bool despesaInteira = false);
    Estante(const Estante&) = delete;
    ~Estante();

    Livros& Do(db::Connection& conexao, QDate fim);
    // The monthly revenue of the books, whatever the day, as RREO annex 3 and RGF annex 1 read it: the sheets and
    // receipts on first use, the forecast changes on the first call `comAlteracoes`.
    const ReceitasMensais& ReceitasMensaisDe(db::Connection& conexao, bool comAlteracoes);
    // Nothing unless the shelf reads the expense whole.
    const MovimentosDaDespesa* MovimentosDe(db::Connection& conexao);

private:
    struct ReceitasLidas {
        ReceitasMensais receitas;
        bool comAlteracoes = false;
    };

    std::vector<const statements::RazaoCompartilhado*> razoes_;
    statements::EmpenhosAPagar* aPagar_;
    std::vector<std::unique_ptr<Livros>> livros_;
    std::map<const db::Connection*, ReceitasLidas> receitasMensais_;
    bool despesaInteira_;
    std::map<const db::Connection*, std::unique_ptr<MovimentosDaDespesa>> movimentos_;
};

} // namespace fiscal_reports
