// What every control that edits one value has in common, so that a RecordForm can bind it to a field.
#pragma once

#include "platform/table/field.h"

namespace ui {

class Editor {
public:
    virtual ~Editor() = default;

    // Null when nothing was typed or chosen. Throws InvalidInput when the text does not parse. A value that the user
    // left alone comes back exactly as it was set, even if the control could not show all of it.
    virtual Value GetValue() const = 0;
    virtual void SetValue(const Value& value) = 0;

    // Lets the control keep to what the field can hold.
    virtual void LimitTo(const Field& /*field*/) {}
};

} // namespace ui
