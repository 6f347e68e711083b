#include "platform/db/detail/prepared.h"

#include "platform/values/windows1252.h"

namespace db::detail {
namespace {

Firebird::IStatement* Prepare(Session& session, Status& status, const QString& sql) {
    session.ThrowIfCancelled();
    return session.Attachment().prepare(&status, &session.Current(), 0, ToWindows1252(sql), SQL_DIALECT_V6,
                                        Firebird::IStatement::PREPARE_PREFETCH_METADATA);
}

} // namespace

Prepared::Prepared(Session& owner, const QString& sql)
    : session(owner),
      statement(Prepare(owner, status, sql)),
      input(owner, Handle<Firebird::IMessageMetadata>(statement->getInputMetadata(&status))),
      output(owner, Handle<Firebird::IMessageMetadata>(statement->getOutputMetadata(&status))) {}

} // namespace db::detail
