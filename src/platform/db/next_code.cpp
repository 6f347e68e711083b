#include "platform/db/next_code.h"

#include "platform/db/connection.h"
#include "platform/db/database_error.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

#include <optional>

namespace db {
namespace {

using Kind = DatabaseError::Kind;

// Each attempt that fails met another program's row of the same code, or its lock, so it takes a busy moment to run
// out of them.
constexpr int kAttempts = 5;

bool CodeIsUniqueKey(Connection& connection, const QString& table, const QString& code) {
    return connection.Exists(R"(
        SELECT 1 FROM RDB$INDICES I
        WHERE I.RDB$RELATION_NAME = :table AND I.RDB$UNIQUE_FLAG = 1 AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0
          AND I.RDB$SEGMENT_COUNT = 1
          AND EXISTS (SELECT 1 FROM RDB$INDEX_SEGMENTS S
                      WHERE S.RDB$INDEX_NAME = I.RDB$INDEX_NAME AND S.RDB$FIELD_NAME = :code))",
                             {{"table", table.toUpper()}, {"code", code.toUpper()}});
}

// An empty table has no first row to lock: whoever numbers one locks the table's row in this table of the program's
// own instead, which holds a row for each table ever numbered while empty.
constexpr char kQueues[] = "SICOM_NUMERACAO";

Sql InQueues(const char* text, const QString& table) {
    return Sql(QString(text).arg(kQueues), {{"table", table.toUpper()}});
}

// Made and committed in a connection of its own, for the caller's transaction may be open, and a row that it holds is
// no one else's to wait on until it commits. Another program that makes the same at the same moment is refused the
// duplicate, and the row is there all the same.
void AddQueue(Connection& connection, const QString& table) {
    if (connection.HasTable(kQueues) && connection.Exists(InQueues("SELECT 1 FROM %1 WHERE TABELA = :table", table)))
        return;
    Connection own(connection.GetSettings());
    try {
        if (!own.HasTable(kQueues))
            own.Execute(QString("CREATE TABLE %1 (TABELA VARCHAR(63) NOT NULL PRIMARY KEY)").arg(kQueues), {});
    } catch (const DatabaseError&) {
        if (!own.HasTable(kQueues))
            throw;
    }
    try {
        own.Execute(InQueues("INSERT INTO %1 (TABELA) VALUES (:table)", table));
    } catch (const DatabaseError& error) {
        if (error.GetKind() != Kind::DuplicateKey)
            throw;
    }
}

// Every program that numbers the table locks its first row until the work lasts or is undone, and takes the code
// after the greatest only once it holds it, so another program that numbers the table meanwhile waits in line for that
// one row and goes on as soon as it is free. (A lock on the last row moved with each row added: whoever had waited for
// it found a newer last row and had to queue again, and lost as often as the other program kept adding rows.) In an
// empty table the line forms at the table's row of kQueues, and whoever gets it while another's first row has come
// meanwhile starts again to queue at that row. Null when the first row changed while this one waited: the lock must
// then be taken on the new first.
std::optional<Sql> CodeAfterLockedFirstRow(Connection& connection, const NumberedRow& row, const Sql& table,
                                           const Sql& code) {
    const Parameters names = {{"code", code}, {"table", table}};
    const Value locked = connection.Scalar(
        Sql("SELECT :code FROM :table WHERE :code IS NOT NULL ORDER BY :code ROWS 1 WITH LOCK", names));
    if (locked.IsNull()) {
        AddQueue(connection, row.table);
        connection.Scalar(InQueues("SELECT TABELA FROM %1 WHERE TABELA = :table WITH LOCK", row.table));
    }
    if (connection.Scalar(Sql("SELECT MIN(:code) FROM :table", names)) != locked)
        return std::nullopt;
    const Value last = connection.Scalar(Sql("SELECT MAX(:code) FROM :table", names));
    return Sql::Bound(last.IsNull() ? 1 : last.Int64() + 1);
}

Sql Insert(const NumberedRow& row, const Sql& table, const Sql& code, const Sql& next) {
    std::vector<Sql> columns{code};
    std::vector<Sql> values{next};
    for (const Parameter& value : row.values) {
        columns.push_back(Sql::Name(value.name));
        values.push_back(value.sql);
    }
    const Sql returning = row.returning.isEmpty() ? code : Sql(row.returning, {}) + ", " + code;
    return "INSERT INTO " + table + " (" + Sql::Join(columns, ", ") + ") VALUES (" + Sql::Join(values, ", ") +
           ") RETURNING " + returning;
}

// A duplicate of some other unique column is the user's to mend, and would be refused again.
bool CodeWasTaken(const DatabaseError& error, const QString& code) {
    if (error.GetKind() == Kind::Locked || error.GetKind() == Kind::Deadlock)
        return true;
    return error.GetKind() == Kind::DuplicateKey &&
           error.Detail().contains(QString("(\"%1\" =").arg(code.toUpper()), Qt::CaseInsensitive);
}

} // namespace

qint64 InsertWithNextCode(Connection& connection, const NumberedRow& row,
                          const std::function<void(const Row&)>& stored) {
    const Sql table = Sql::Name(row.table);
    const Sql code = Sql::Name(row.code);
    const bool codeIsKey = CodeIsUniqueKey(connection, row.table, row.code);
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction transaction(connection);
            const std::optional<Sql> next = codeIsKey ? "(SELECT COALESCE(MAX(" + code + "), 0) + 1 FROM " + table + ")"
                                                      : CodeAfterLockedFirstRow(connection, row, table, code);
            if (!next) {
                if (attempt == kAttempts)
                    throw DatabaseError(Kind::Locked,
                                        "A primeira linha da tabela " + row.table + " mudou a cada tentativa.");
                continue;
            }
            const Sql insert = Insert(row, table, code, *next);
            Statement statement(connection, insert.TypedText());
            statement.Execute(insert.Values());
            const Row returned = statement.Returned();
            const qint64 taken = returned.At(static_cast<int>(returned.Columns().size()) - 1).Int64();
            if (stored)
                stored(returned);
            transaction.Commit();
            return taken;
        } catch (const DatabaseError& error) {
            if (!CodeWasTaken(error, row.code))
                throw;
            if (attempt == kAttempts)
                throw DatabaseError(Kind::Locked, error.Detail());
        }
    }
}

} // namespace db
