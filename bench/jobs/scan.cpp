// The unit of time: every row of every table of the year's database, fetched once and not looked at.

#include "bench/job.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace bench {
namespace {

constexpr const char* kTables = R"(
    SELECT RDB$RELATION_NAME AS NAME
    FROM RDB$RELATIONS
    WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL
    ORDER BY 1)";

} // namespace

Findings Scan(const Run& run) {
    db::Connection& connection = run.dm.Conexao();
    const auto tables = connection.Load(kTables, [](const db::Row& row) { return row.Text("NAME"); });
    for (const QString& table : tables) {
        db::Rows rows = connection.Query("SELECT * FROM " + db::Sql::Name(table));
        while (rows.Next()) {
        }
    }
    return {};
}

} // namespace bench
