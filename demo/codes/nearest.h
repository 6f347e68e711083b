// Finds, in a list of hierarchical codes, the one that stands for a code which is not in it.
#pragma once

#include <QString>

#include <algorithm>

namespace demo {

// The first of the rows whose code begins most like `code`.
template <typename Rows, typename Row>
const Row& Nearest(Rows&& rows, const char* Row::*codeOf, const QString& code) {
    const QByteArray sought = code.toLatin1();
    return *std::ranges::max_element(rows, {}, [&](const Row& row) {
        return std::ranges::mismatch(sought, std::string_view(row.*codeOf)).in1 - sought.begin();
    });
}

} // namespace demo
