// One entry of the court's journal, and the detail columns that tie its lines to documents.
#pragma once

#include "demo/events/books.h"
#include "demo/events/postings.h"

#include <optional>
#include <string_view>

namespace demo {

// CONDIA_TCE.IE
enum class Momento {
    Abertura = 1,
    Rotina = 3,
    Execucao = 4,
    Independente = 10,
    Inscricao = 32,
    FimDeExercicio = 33,
    Encerramento = 34,
};

// CONDIA_TCE.EVTCE: the court file that explains a line.
enum class Informacao {
    Nenhuma,
    Receita,
    AnulacaoDeReceita,
    Dotacao,
    Empenho,
    AnulacaoDeEmpenho,
    Liquidacao,
    AnulacaoDeLiquidacao,
    Extra,
    AnulacaoDeExtra,
    Pagamento,
    AnulacaoDePagamento,
    Resto,
    Contrato,
    Banco,
    TransferenciaBancaria,
};

// An account, and the detail that its lines carry besides that of their entry.
struct Conta {
    QString balco;
    Fields detalhe;
};

Fields Detalhe(Informacao informacao);
Fields Detalhe(const Unidade& unidade);
Fields Detalhe(const FichaReceita& ficha);
Fields Detalhe(const FichaDespesa& ficha);

Conta ContaDe(const ContaBancaria& banco);
Conta ContaDe(Books& books, const ContaExtra& extra);
Conta ContaDoCredor(Books& books, const QString& balco, int credor);

class Lancamento {
public:
    struct Cabecalho {
        int empresa;
        QDate data;
        const char* evento;
        QString historico;
        Momento momento = Momento::Execucao;
    };

    Lancamento(Books& books, const Cabecalho& cabecalho, const Fields& detalhe = {});

    // Says which account one of the postings' variable accounts is, from here on.
    void Define(std::string_view papel, Conta conta) { papeis_[papel] = std::move(conta); }
    // A negative amount posts the reversal.
    void Post(postings::Postings partidas, Currency valor, const Fields& detalhe = {});
    void Post(const Conta& debito, const Conta& credito, Currency valor);
    // One line alone, a debit when positive. The caller sees that the entry balances.
    void Line(const Conta& conta, Currency debito);

private:
    void TakeNumber();
    // Writes the line to the court's journal alone; nothing for a zero amount.
    std::optional<Fields> Write(const Conta& conta, Currency debito);
    Conta Resolve(const char* conta, const Fields& detalhe) const;

    Books& books_;
    int empresa_;
    Fields fields_;
    bool hasLines_ = false; // An entry without lines takes no number.
    std::map<std::string_view, Conta> papeis_;
};

// An entry that no document of the budget stands behind: depreciation, accrued interest, a guarantee.
void Lancar(Books& books, int empresa, QDate data, const QString& historico, const Conta& debito, const Conta& credito,
            Currency valor);

// For the events' own checks.
void Require(bool condition, const char* complaint);

} // namespace demo
