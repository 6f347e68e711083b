// A commitment as it stands in the database, and the rows that every later stage of an expense shares.
#pragma once

#include "demo/events/empenho.h"
#include "demo/events/lancamento.h"

namespace demo {

inline constexpr Sequence kChavesDeEmpenho{"DESPES", "PKEMP"};
// Carried commitments keep the numbers of their own year.
inline constexpr Sequence kNumerosDeEmpenho{"DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA AND E.ANO_RESTO IS NULL",
                                            "E.NEMPG", "F.EMPRESA"};

struct Situacao {
    enum class Especie { DoExercicio, RestoNaoProcessado, RestoProcessado, Extra };

    Empenho empenho;
    Especie especie;
    QDate data;
    int credor;
    // The sheet it sits on, with its own expense code and source; a carried one has the codes of its own year.
    FichaDespesa ficha;
    std::optional<int> extra;
    QString contrato;
    QString historico;
    Currency empenhado; // All three are net of annulments.
    Currency liquidado;
    Currency pago;

    bool IsResto() const { return especie == Especie::RestoNaoProcessado || especie == Especie::RestoProcessado; }
};

Situacao LerSituacao(Books& books, int pkemp);

// An entry about the commitment, whose cost and liability accounts are defined.
Lancamento LancamentoDe(Books& books, const Situacao& situacao, QDate data, const char* evento,
                        const QString& historico, const Fields& detalhe);
// For the lines that explain a carried commitment.
Fields DetalheDeResto(const Situacao& situacao);

// The columns of DESPES that every row has, whatever it is for.
Fields ColunasDoEmpenho(const Empenho& empenho, int ficha, QDate data, Currency valor, const QString& fonte);

// A further row of DESPES that refers to the commitment and repeats its codes; `tipo` is its TPEM, or null for the
// commitment's own. Gives its PKEMP.
int InserirLinhaFilha(Books& books, const Empenho& empenho, const Value& tipo, QDate data, Currency valor);
void LancarAnulacao(Books& books, const Situacao& situacao, QDate data, Currency valor);

// Keeps EXTRA.SALDO, which is credits less debits.
void MoverSaldoExtra(Books& books, int empresa, int extra, Currency credito);

} // namespace demo
