// The planning around the budget law, worked out from the budget that the books already hold so that they agree.
#pragma once

#include "demo/events/books.h"

#include <map>

namespace demo {

// The multi-year plan of 2018 to 2021: its law, two amending laws, programmes, goals and actions.
void AprovarPlanoPlurianual(Books& books);
// The guidelines law and its ten fiscal tables.
void AprovarDiretrizes(Books& books);
// What goes with the budget law: how revenue and expense evolved, and a note on each annex.
void ExplicarOrcamento(Books& books);
// A stand-in for the court's table of revenue lines, made from the books' own revenue tree.
void EscreverTabelaDeReceitas(Books& books, const QString& pastaDeTabelas);
// A stand-in for the court's model of the general balance's revenue annex: every level of every revenue code, the
// deductions of every deducted code under 9, and the grand total.
void EscreverModeloDeReceitasDoBalanco(Books& books, const QString& pastaDeTabelas);
// A court's table of revenue lines as a data packet of NUMERO and DESCRICAO: the revenue lines, then the deductions,
// in code order and numbered from 1, and `total` as line 3490.
void GravaTabelaDoTribunal(const QString& arquivo, const std::map<QString, QString>& receitas,
                           const std::map<QString, QString>& deducoes, const QString& total);
// 1112.01.1.1.00 as the court writes it, 1.1.1.2.01.1.1; only a subdivision keeps its last two digits.
QString ComoNoTribunal(const QString& codre);

} // namespace demo
