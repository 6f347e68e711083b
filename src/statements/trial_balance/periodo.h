// The periods of the trial balance in the court's chart, and the entries that each one opens with and moves.
//
// 0 is the opening of the year, 1 to 12 the months, 13 and 14 the two steps of the closing and 15 the whole year up to
// it. An entry belongs to the opening or to the movement of a period by its day and its kind (IE): kinds below 32 are
// the year's own, 32 and 33 the first step of the closing, 34 the second, whose day is the closing day.
#pragma once

#include "platform/db/connection.h"

#include <QDate>

#include <optional>

namespace statements {

class RazaoCompartilhado;

// Whose rows a computation replaces: one entity's, every entity's apart, or the consolidated ones of entity 0.
enum class Escopo { Entidade = 0, Entidades = 1, Consolidado = 2 };

inline constexpr int kAbertura = 0;
inline constexpr int kEncerramento = 13;
inline constexpr int kFinalizacao = 14;
inline constexpr int kAcumulado = 15;

// Entries of the days `desde` to `ate` and of the kinds `tipoMinimo` to `tipoMaximo`, all inclusive.
struct Faixa {
    QDate desde;
    QDate ate;
    int tipoMinimo;
    int tipoMaximo;

    db::Condition Condicao() const;
};

struct Limites {
    Faixa abertura;
    Faixa movimento;
};

// The closing day, when some entry of kind 34 gives it, or 31 December when none does and the accounts 82114 are
// empty. Nothing when the year cannot be closed: there is no closing entry but something is still committed.
// One entity's own closing counts for it; for the others the latest of all. A run's ledger, when it has read these
// books, gives the closing entries' day.
std::optional<QDate> DataDeEncerramento(db::Connection& livros, int exercicio, Escopo escopo, int entidade,
                                        const RazaoCompartilhado* razao = nullptr);

// Of periods 0 to 12, which need no closing day.
Limites LimitesDoMes(int mes, int exercicio);
// Of periods 13 to 15. Period 15 moves the closing entries only with `comEncerramento`.
Limites LimitesDoEncerramento(int mes, int exercicio, QDate encerramento, bool comEncerramento);

// The last day that the period reaches: 31 December for the closing ones.
QDate FimDoPeriodo(int mes, int exercicio);

} // namespace statements
