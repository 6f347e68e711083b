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

// Every program that numbers the table locks its first row until the work lasts or is undone, and takes the code
// after the greatest only once it holds it, so another program that numbers the table meanwhile waits in line for that
// one row and goes on as soon as it is free. (A lock on the last row moved with each row added: whoever had waited for
// it found a newer last row and had to queue again, and lost as often as the other program kept adding rows.) Null
// when the first row changed while this one waited: the lock must then be taken on the new first.
std::optional<Sql> CodeAfterLockedFirstRow(Connection& connection, const Sql& table, const Sql& code) {
    const Parameters names = {{"code", code}, {"table", table}};
    const Value locked = connection.Scalar(
        Sql("SELECT :code FROM :table WHERE :code IS NOT NULL ORDER BY :code ROWS 1 WITH LOCK", names));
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
                                                      : CodeAfterLockedFirstRow(connection, table, code);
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
