// The second stage of an expense: acknowledging what was delivered, and taking that back.
#pragma once

#include "demo/events/empenho.h"

namespace demo {

enum class Documento {
    Usual, // The payroll for personnel, an electronic invoice for anything else.
    NotaEletronica,
    Recibo,
    Folha,
};

struct Liquidacao {
    Empenho empenho;
    int numero = 0;
    Currency valor;
};

Liquidacao Liquidar(Books& books, const Empenho& empenho, QDate data, Currency valor,
                    Documento documento = Documento::Usual);
// Annuls what has not been paid.
void AnularLiquidacao(Books& books, const Liquidacao& liquidacao, QDate data, Currency valor);

// The rest of this header is for the other events.

struct LinhaDeLiquidacao {
    QDate data;
    Currency valor;
    QString historico;
    QString documento = "OUTRO";
    std::optional<int> anulada;
    std::optional<int> pkemp; // The row of DESPES that bears it, when that is not the commitment's own.
};

// The row alone, with no document and no entry. Gives its number.
int InserirLiquidacao(Books& books, const Empenho& empenho, const LinhaDeLiquidacao& linha);
// Posts the annulment numbered `anulacao`.
void LancarAnulacao(Books& books, const Liquidacao& liquidacao, int anulacao, QDate data, Currency valor);
// What is still to be paid of it.
Currency SaldoDe(Books& books, const Liquidacao& liquidacao);
QDate DataDe(Books& books, const Liquidacao& liquidacao);

} // namespace demo
