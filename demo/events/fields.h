// The columns of a row that is about to be inserted, each beside its value.
#pragma once

#include "platform/values/value.h"

#include <vector>

namespace demo {

struct Field {
    const char* column;
    Value value;
};

using Fields = std::vector<Field>;

// Both sets of columns. Where both name one, the value of `more` holds.
Fields operator+(Fields fields, const Fields& more);

// Null for the empty text.
Value OrNull(const QString& text);

} // namespace demo
