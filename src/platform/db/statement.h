// A command that is prepared once and run many times.
#pragma once

#include "platform/db/row.h"

#include <memory>
#include <vector>

namespace db {
class Connection;
namespace detail {
struct Prepared;
}

//     Statement update(connection, "UPDATE DESPES SET COD_TCE = ? WHERE PKEMP = ?");
//     update.Execute({codigo, pkemp});
class Statement {
public:
    Statement(Connection& connection, const QString& sql);
    Statement(Statement&&) noexcept;
    ~Statement();

    // Runs in the connection's open Transaction; with none open it commits by itself.
    void Execute(const std::vector<Value>& values);
    // Of the last execution. Asking costs a trip to the server.
    qint64 AffectedRows() const;
    // What the last execution's RETURNING clause gave.
    Row Returned() const;
    // Runs a query and gives its first row, which lasts until the next execution; null when there is none.
    const Row* First(const std::vector<Value>& values);

private:
    Connection& connection_;
    std::unique_ptr<detail::Prepared> prepared_;
    std::unique_ptr<Row> first_;
};

} // namespace db
