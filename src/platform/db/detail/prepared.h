// A prepared statement with its two buffers.
#pragma once

#include "platform/db/detail/message.h"

namespace db::detail {

struct Prepared {
    Prepared(Session& owner, const QString& sql);

    Session& session;
    Status status;
    Handle<Firebird::IStatement> statement;
    Message input;
    Message output;
    Handle<Firebird::IResultSet> cursor; // Of a query that is being read.
};

} // namespace db::detail
