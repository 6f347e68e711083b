// The first stage of an expense: committing, reinforcing and annulling.
#pragma once

#include "demo/events/books.h"

namespace demo {

// The demo books' first supplier, a company. The next ones are numbered after it.
inline constexpr int kFornecedor = 101;

// Reserva: a commitment that only holds the credit of a reserve of appropriation ('RD').
enum class TipoDeEmpenho { Ordinario, Global, Estimativo, Adiantamento, Reserva };

// How the supplier was chosen.
struct Licitacao {
    QString modalidade = "OUTRO"; // As the suite spells it: PREGÃO, DISPENSA, TOMADA DE PREÇOS...
    QString processo;             // 000012/20
    QString fundamento;           // The court's code for the legal basis of a waiver.
    std::optional<int> nlicitacao;
};

struct NovoEmpenho {
    QDate data;
    FichaDespesa ficha;
    Currency valor;
    int credor = kFornecedor;
    QString desdobro;  // The last two digits of the expense code; the element's usual ones when empty.
    QString historico; // The name of the expense code when empty.
    TipoDeEmpenho tipo = TipoDeEmpenho::Ordinario;
    Licitacao licitacao;
    QString contrato;        // CONTRATOS.CODIGO
    std::optional<int> obra; // CADOBRA.NUMERO
};

struct Empenho {
    int pkemp = 0;
    int numero = 0;
};

// It does not ask whether the sheet has credit left, so that a test may overspend.
Empenho Empenhar(Books& books, const NovoEmpenho& novo);
// Only a commitment of the year, not a carried one nor that of an extra-budget payment.
void Reforcar(Books& books, const Empenho& empenho, QDate data, Currency valor);
// Annuls what has not been liquidated, and gives the annulment's PKEMP. Of a carried commitment it is the cancellation,
// and of a processed one it cancels the liquidation too.
int AnularEmpenho(Books& books, const Empenho& empenho, QDate data, Currency valor);

struct Contrato {
    QString codigo; // 0016/20
    int empresa = 0;
    QString codlo;
    int credor = kFornecedor;
};

// Posts a contract's value, or a signed change to it, to the control accounts; liquidations under it then count as
// performed. The row of CONTRATOS is the caller's.
void LancarContrato(Books& books, const Contrato& contrato, QDate data, Currency valor);

} // namespace demo
