#include "platform/db/statement.h"

#include "platform/db/detail/prepared.h"
#include "platform/db/transaction.h"

namespace db {

Statement::Statement(Connection& connection, const QString& sql)
    : connection_(connection), prepared_(std::make_unique<detail::Prepared>(*connection.session_, sql)) {}

Statement::Statement(Statement&&) noexcept = default;
Statement::~Statement() = default;

void Statement::Execute(const std::vector<Value>& values) {
    auto& [session, status, statement, input, output, _] = *prepared_;
    session.ThrowIfCancelled();
    std::optional<Transaction> own;
    if (!session.InTransaction())
        own.emplace(connection_);
    input.Write(values);
    statement->execute(&status, &session.Current(), input.Metadata(), input.Data(), output.Metadata(), output.Data());
    if (own)
        own->Commit();
}

qint64 Statement::AffectedRows() const {
    return static_cast<qint64>(prepared_->statement->getAffectedRecords(&prepared_->status));
}

Row Statement::Returned() const {
    return Row(prepared_->output);
}

const Row* Statement::First(const std::vector<Value>& values) {
    auto& [session, status, statement, input, output, cursor] = *prepared_;
    session.ThrowIfCancelled();
    input.Write(values);
    cursor.reset(
        statement->openCursor(&status, &session.Current(), input.Metadata(), input.Data(), output.Metadata(), 0));
    ++session.Counts().queries;
    const bool found = cursor->fetchNext(&status, output.Data()) == Firebird::IStatus::RESULT_OK;
    detail::Finish(cursor, &Firebird::IResultSet::close, status);
    if (!found)
        return nullptr;
    ++session.Counts().rows;
    if (!first_)
        first_ = std::make_unique<Row>(output);
    return first_.get();
}

} // namespace db
