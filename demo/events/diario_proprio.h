// The suite's own journal, CONDIA: every line that an event posts to the court's journal is mirrored there, in the
// suite's six-digit chart, with the same entity, day, kind and amount. An entry that balances in the court's chart
// therefore balances in the suite's.
#pragma once

#include "demo/events/books.h"

namespace demo {

// The account of the suite's chart that stands for `balco` of the court's; `catec` is the expense code that the line
// carries, which parts the carried commitments of personnel from the rest.
QString ContaPropria(const QString& balco, const QString& catec);

// Writes the mirror of one line of CONDIA_TCE, given the columns it was written with.
void LancarNoDiarioProprio(Books& books, const Fields& linha);

} // namespace demo
