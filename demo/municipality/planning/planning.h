// The planning around the budget law, worked out from the budget that the books already hold so that they agree.
#pragma once

#include "demo/events/books.h"

namespace demo {

// The multi-year plan of 2018 to 2021: its law, two amending laws, programmes, goals and actions.
void AprovarPlanoPlurianual(Books& books);
// The guidelines law and its ten fiscal tables.
void AprovarDiretrizes(Books& books);
// What goes with the budget law: how revenue and expense evolved, and a note on each annex.
void ExplicarOrcamento(Books& books);
// A stand-in for the court's table of revenue lines, made from the books' own revenue tree.
void EscreverTabelaDeReceitas(Books& books, const QString& pastaDeTabelas);

} // namespace demo
