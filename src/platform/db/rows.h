// The result of a query, fetched as it is walked: for (const db::Row& row : connection.Query(...)).
#pragma once

#include "platform/db/row.h"
#include "platform/db/sql.h"

#include <iterator>
#include <memory>

namespace db {
namespace detail {
class Session;
struct Prepared;
} // namespace detail

// It can be walked once, and must not outlive its connection or the Transaction in which it was opened.
class Rows {
public:
    Rows(detail::Session& session, const Sql& sql);
    ~Rows();

    const std::vector<Column>& Columns() const { return row_.Columns(); }
    // Null after the last row.
    const Row* Next();

    struct Iterator {
        Rows* rows;
        const Row* row;

        const Row& operator*() const { return *row; }
        void operator++() { row = rows->Next(); }
        bool operator==(std::default_sentinel_t) const { return row == nullptr; }
    };
    Iterator begin() { return {this, Next()}; }
    std::default_sentinel_t end() { return {}; }

private:
    std::unique_ptr<detail::Prepared> query_;
    Row row_; // numbered from 0 before the first
};

} // namespace db
