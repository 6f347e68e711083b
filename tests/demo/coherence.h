// What must hold in any year's books, however they were made, checked by plain SQL.
#pragma once

#include "platform/db/connection.h"

#include <QStringList>

namespace test {

// One line for each rule that is broken, with the first row that breaks it.
QStringList Incoherences(db::Connection& books);

// The same for rules of the caller's own: each query gives the rows that break it.
struct BooksRule {
    const char* name;
    const char* violations;
};

QStringList Broken(db::Connection& books, std::span<const BooksRule> rules);

} // namespace test
