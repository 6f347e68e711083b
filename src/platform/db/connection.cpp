#include "platform/db/connection.h"

#include "platform/db/detail/session.h"
#include "platform/db/statement.h"

namespace db {

using detail::Session;

Connection::Connection(Settings settings, std::unique_ptr<Session> session)
    : settings_(std::move(settings)), session_(std::move(session)) {}

Connection::Connection(const Settings& settings)
    : Connection(settings, std::make_unique<Session>(settings, Session::Mode::Open)) {}

Connection Connection::Create(const Settings& settings) {
    return {settings, std::make_unique<Session>(settings, Session::Mode::Create)};
}

Connection::Connection(Connection&&) noexcept = default;
Connection::~Connection() = default;

Value Connection::Scalar(const Sql& sql) {
    Rows rows = Query(sql);
    const Row* first = rows.Next();
    return first ? first->At(0) : Value();
}

bool Connection::HasTable(const QString& name) {
    return Exists("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :name", {{"name", name.toUpper()}});
}

void Connection::WhenCommitted(std::function<void()> action) {
    session_->WhenCommitted(std::move(action));
}

qint64 Connection::Execute(const Sql& sql) {
    Statement statement(*this, sql.TypedText());
    statement.Execute(sql.Values());
    return statement.AffectedRows();
}

} // namespace db
