#include "platform/db/rows.h"

#include "platform/db/detail/prepared.h"

namespace db {

Rows::Rows(detail::Session& session, const Sql& sql)
    : query_(std::make_unique<detail::Prepared>(session, sql.TypedText())), row_(query_->output) {
    row_.number_ = 0;
    auto& [_, status, statement, input, output, cursor] = *query_;
    input.Write(sql.Values());
    cursor.reset(
        statement->openCursor(&status, &session.Current(), input.Metadata(), input.Data(), output.Metadata(), 0));
    ++session.Counts().queries;
}

Rows::~Rows() = default;

const Row* Rows::Next() {
    query_->session.ThrowIfCancelled();
    if (query_->cursor->fetchNext(&query_->status, query_->output.Data()) != Firebird::IStatus::RESULT_OK)
        return nullptr;
    ++query_->session.Counts().rows;
    ++row_.number_;
    return &row_;
}

} // namespace db
