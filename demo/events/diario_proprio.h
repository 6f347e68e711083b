// The suite's own journal, CONDIA: every line that an event posts to the court's journal is mirrored there, in the
// suite's six-digit chart, with the same entity, day and kind. The mirror is linear, so an entry that balances in the
// court's chart balances in the suite's, and a year-end closing that leaves the court's accounts at zero leaves the
// suite's there too.
#pragma once

#include "demo/events/books.h"

#include <span>

namespace demo {

// Writes the mirror of the lines of one posting of CONDIA_TCE, given the columns each was written with: the lines'
// amounts are summed by account of the suite's chart, so that what one line takes out and the other puts back into
// the same account leaves no line.
void LancarNoDiarioProprio(Books& books, std::span<const Fields> linhas);

} // namespace demo
