#include "demo/events/fields.h"

#include <algorithm>
#include <cstring>

namespace demo {

Fields operator+(Fields fields, const Fields& more) {
    fields.reserve(fields.size() + more.size());
    for (const Field& field : more) {
        const auto same = std::ranges::find_if(
            fields, [&](const Field& earlier) { return std::strcmp(earlier.column, field.column) == 0; });
        if (same == fields.end())
            fields.push_back(field);
        else
            same->value = field.value;
    }
    return fields;
}

Value OrNull(const QString& text) {
    return text.isEmpty() ? Value() : Value(text);
}

} // namespace demo
