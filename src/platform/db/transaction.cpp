#include "platform/db/transaction.h"

#include "platform/db/detail/session.h"

namespace db {

Transaction::Transaction(Connection& connection) : session_(*connection.session_) {
    session_.Begin();
}

Transaction::~Transaction() {
    if (!committed_)
        session_.Rollback();
}

void Transaction::Commit() {
    if (!committed_)
        session_.Commit();
    committed_ = true;
}

} // namespace db
