// The suite folders that the build makes once and that tests copy.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace test {

enum class Books {
    Bare,        // The schema and the client record, for a test that inserts every row it reads.
    Empty,       // Registers, budget and opening balances, but no movement in the open year.
    Small,       // The whole demo municipality.
    SmallCoarse, // The same books, with money as DOUBLE PRECISION, codes as CHAR and no index but the primary keys.
};

inline QString TemplatesFolder() {
    return QCoreApplication::applicationDirPath() + "/../test-templates";
}

inline QString TemplatePath(Books books) {
    constexpr const char* kNames[] = {"/bare", "/empty", "/small", "/small-coarse"};
    return TemplatesFolder() + kNames[static_cast<int>(books)];
}

} // namespace test
