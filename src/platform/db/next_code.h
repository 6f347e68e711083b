// Adds a row that takes the next code of its table, so that two programs adding rows at the same moment never give
// two of them the same code.
#pragma once

#include "platform/db/sql.h"

#include <functional>

namespace db {
class Connection;
class Row;

struct NumberedRow {
    QString table;
    // The code: one more than the greatest in the table, 1 in an empty one.
    QString code = "CODIGO";
    // The other columns, by name: {{"NOME", nome}, {"DTALTERACAO", agora}}.
    Parameters values = {};
    // Columns of the stored row that `stored` is shown, defaults and triggers' work included: "CODIGO, NOME".
    QString returning = {};
};

// Inserts the row and gives its code. Where a unique key on the code column refuses a duplicate, the code is taken in
// the insert itself and taken again when another program took it first; elsewhere the table's first row is locked
// until the work lasts, and the code is taken after it (in an empty table, the table's row of SICOM_NUMERACAO, a table
// of the program's own that the first such insert makes). After a few attempts it raises the DatabaseError of a row
// that someone else is changing (Kind::Locked). In an open Transaction the row, and the lock, last as long as it does.
//
//     const qint64 codigo = db::InsertWithNextCode(conexao, {.table = "RB_RELATORIOS", .values = {{"NOME", nome}}});
qint64 InsertWithNextCode(Connection& connection, const NumberedRow& row,
                          const std::function<void(const Row&)>& stored = {});

} // namespace db
