// Writes the edits of a TrackedTable to the database table that its rows were read from.
#pragma once

#include "platform/table/tracked_table.h"

#include <QStringList>

#include <functional>

namespace db {
class Connection;
}

struct SaveTarget {
    QString table;
    // With a key, an update is refused when someone else changed one of the columns it writes. Without one, the
    // row is located by all its columns, so any change refuses it. A delete always checks them all.
    QStringList key = {};
    // Fields that are not the table's to write: joined or computed ones.
    QStringList readOnly = {};
    // Runs inside the transaction after each row is written, for the audit log. Raising refuses the save.
    std::function<void(const RowChange&)> afterRow = {};
    // A column in which a new row takes the next code of the table, whatever it was given (db::InsertWithNextCode).
    QString numbered = {};
};

// Writes all the edits in one transaction, and only the columns that changed. The written rows then hold what the
// database stored, keys and defaults that it filled in included. A refusal, such as of a row that someone else
// changed or deleted meanwhile, raises an Error, writes nothing and leaves the edits pending.
//
// Within a caller's Transaction the edits count as saved only once the outermost one is committed: undone, they stay
// pending. The table must then outlive that Transaction.
void SaveChanges(db::Connection& connection, const SaveTarget& target, TrackedTable& table);
