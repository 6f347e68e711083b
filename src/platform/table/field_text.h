// A field's value as users read and type it.
#pragma once

#include "platform/table/field.h"

// 1.234,56, 31/12/2020, "Sim"; nothing for a null. `pattern` is a NumberPattern's.
QString DisplayText(const Field& field, const Value& value, const QString& pattern = {});

// What an editor starts with: never rounded, so that confirming it untouched changes nothing.
QString EditText(const Field& field, const Value& value);

// Empty text is null. Raises an Error when the text is not plainly of the field's type: "1.23" is no amount.
Value ParseTypedText(const Field& field, const QString& text);
