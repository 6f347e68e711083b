// Makes Qt's types readable in a failed expectation, and lets matchers look inside a QString.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream) {
    *stream << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(QDate date, std::ostream* stream) {
    *stream << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "no date");
}

namespace test {

// EXPECT_THAT(messages.Shown(), ElementsAre(test::HasText("não encontrado")));
MATCHER_P(HasText, fragment, "") {
    return arg.contains(fragment);
}

} // namespace test
