#include "platform/table/row.h"

Row::Row(std::shared_ptr<const FieldList> fields)
    : fields_(std::move(fields)), values_(static_cast<size_t>(fields_->Count())) {}

void Row::Set(int index, const Value& value) {
    values_[static_cast<size_t>(index)] = Fields()[index].Convert(value);
}

void Row::Set(const QString& field, const Value& value) {
    Set(fields_->IndexOf(field), value);
}

void Row::Set(const NamedValues& values) {
    for (const auto& [field, value] : values)
        Set(field, value);
}

void Row::CopyFrom(const Row& other) {
    if (fields_ == other.fields_) {
        values_ = other.values_;
        return;
    }
    for (int index = 0; index < fields_->Count(); ++index) {
        if (const std::optional<int> source = other.fields_->Find(Fields()[index].name))
            Set(index, other[*source]);
    }
}
