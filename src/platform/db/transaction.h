// A change of several rows that happens whole or not at all.
#pragma once

namespace db {
class Connection;
namespace detail {
class Session;
}

// While it is open, everything on its connection runs in it. Leaving the scope without Commit undoes the work.
// One opened within another is a savepoint: it can be undone alone, and lasts only if the outer one is committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    detail::Session& session_;
    bool committed_ = false;
};

} // namespace db
