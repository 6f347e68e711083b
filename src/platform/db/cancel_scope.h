// Lets a job's cancel reach the database, so that even a long query stops at once.
#pragma once

#include <functional>
#include <optional>
#include <stop_token>

namespace db {
class Connection;
namespace detail {
class Session;
}

// Once a stop is requested, the running call and every later one on the connection throw Cancelled, until the scope
// ends. Open transactions are still rolled back.
class CancelScope {
public:
    CancelScope(Connection& connection, const std::stop_token& token);
    ~CancelScope();

private:
    detail::Session& session_;
    std::optional<std::stop_callback<std::function<void()>>> callback_;
};

} // namespace db
