// The reader that the sub-annexes spanning several exercises share: the same query on the books of each exercise,
// from the first one to the open one.
#pragma once

#include "platform/db/sql.h"

#include <functional>

class TDM;

namespace db {
class Row;
}

namespace annexes {

// A whole year, never before 2000 nor after the open exercise.
int PrimeiroExercicio(int ano, int aberto);

// Runs the query of each year on that year's books, the open one's own and the earlier ones through their own
// connection; a year without books is skipped without a word, any other failure goes on to the caller.
void LePorExercicio(TDM& dm, int primeiro, const std::function<db::Sql(int ano)>& consulta,
                    const std::function<void(int ano, const db::Row& linha)>& le);

} // namespace annexes
