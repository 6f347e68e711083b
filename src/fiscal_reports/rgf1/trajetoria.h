// The return path to the personnel-expense limit (ANEXO_RGF_01_TRAJETORIA): one row for each period whose
// percentage of the revenue went over the maximum, with the deadlines by which a third and then all of the excess
// must be gone, and the percentages found at those deadlines. Printing a period-end month keeps it up to date.
#pragma once

#include "platform/values/currency.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace fiscal_reports::rgf1 {

// A stored row; the percentages are texts such as "54%" or "57,35%", as the stored rows hold them.
struct PeriodoDaTrajetoria {
    int quad = 0;
    int ano = 0;
    QString entidade;
    QString prazo; // "22021/32021": the period and year of the first deadline, then of the second
    QString dtpM, dtpE, exed, rm, dtpL, dtp2, rr, dtp3;
    QString pib;
    QString layout;
    QString semestral;
};

// What a print knows of the run: whose path, at which month, against which maximum, and its percentage.
struct ContextoDaTrajetoria {
    int ano = 0;
    int mes = 12;
    QString entidade; // the selection's one-character code
    QString layout;
    Currency maximo;
    Currency percentual;
    QString pib;
    bool semestral = false;
};

// 54 reads "54%", 57.35 "57,35%"; cut to the column's six characters.
QString TextoDoPercentual(Currency percentual);
// The deadlines of an excess found in period `periodo` of `ano`; "S" in `pib` doubles the time allowed, anything
// but "S", "N" or blank gives none.
QString PrazoDaTrajetoria(int periodo, const QString& pib, int ano);
// Deadline 1 or 2 of a stored PRAZO as (period, year); none when the text is not in that form.
std::optional<std::pair<int, int>> Prazo(const QString& prazo, int qual);

// The periods that a row of the path prints against the reference month: 0 (no block), 1, 2 or 3.
int PeriodosImpressos(const PeriodoDaTrajetoria& periodo, const ContextoDaTrajetoria& contexto);

// Copies the previous year's rows (`anterior`, when it answers) into the exercise's, then, at the end of a period,
// records this one: a new excess, a percentage at a deadline, or the row of a period back under the limit deleted.
// One transaction each; a refused row undoes it and raises.
void AtualizaTrajetoria(db::Connection& conexao, db::Connection* anterior, const ContextoDaTrajetoria& contexto);

// The latest row of the selection and layout in the exercise or the year before.
std::optional<PeriodoDaTrajetoria> UltimoPeriodo(db::Connection& conexao, const ContextoDaTrajetoria& contexto);

} // namespace fiscal_reports::rgf1
