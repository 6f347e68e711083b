#include "platform/db/cancel_scope.h"

#include "platform/db/detail/session.h"

namespace db {

CancelScope::CancelScope(Connection& connection, const std::stop_token& token) : session_(*connection.session_) {
    callback_.emplace(token, [this] { session_.Cancel(); });
}

CancelScope::~CancelScope() {
    // Waits for a cancel that is under way in another thread, which would otherwise outlast the Resume.
    callback_.reset();
    session_.Resume();
}

} // namespace db
