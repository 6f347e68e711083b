// Damages a copy of the books as years of hand edits and imports do: nulls, blanks, quotes, line breaks, texts that
// fill their column, huge and negative amounts, odd dates and codes that point at nothing.
//
//     test::Spoil(Db(), 7, 400);
//
// The same seed spoils the same rows of the same books alike.
#pragma once

#include "platform/db/connection.h"

#include <QStringList>

namespace test {

// Which columns are spoiled.
enum class Alvo {
    // All but those that the jobs check before they write anything: the court's codes and types of the entities
    // and units, the locks, the laws, the revenue codes' correspondence, the payments' apportionment, the chart's
    // first level and the stored documents. Spoiled, those stop a job at its first check, so that its writers would
    // never meet the rest.
    Dados,
    // Those alone.
    VerificacoesIniciais,
};

// What was changed, one "TABLE.COLUMN row N = value" a line, for the message of a failing test.
QStringList Spoil(db::Connection& books, unsigned seed, int changes, Alvo alvo = Alvo::Dados);

} // namespace test
