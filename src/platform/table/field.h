// The fields of an in-memory table: their names, types and widths, in order.
#pragma once

#include "platform/values/value.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

enum class FieldType {
    Text,
    Memo,
    Integer,
    Money,
    Real,
    Boolean,
    Date,
    DateTime,
    Blob,
    Nested, // a child table, held as the bytes of its own data packet
};

// Written as {"NOME", FieldType::Text, 60} or {"VALOR", FieldType::Money}.
struct Field {
    QString name;
    FieldType type = FieldType::Text;
    int width = 0; // characters of a Text field; 0 is no limit

    bool IsText() const;
    bool IsNumber() const;

    // The value as this field stores it: of the field's type, and text cut to the width. Blank text is null in
    // a field that holds no text. Raises an Error that names the field when the value does not convert.
    Value Convert(const Value& value) const;

    bool operator==(const Field&) const = default;
};

// Fields in order, found by name in any case.
class FieldList {
public:
    // Raises when a name repeats.
    explicit FieldList(std::vector<Field> fields);

    int Count() const { return static_cast<int>(fields_.size()); }
    const Field& operator[](int index) const { return fields_[static_cast<size_t>(index)]; }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    std::optional<int> Find(const QString& name) const;
    // Raises when there is no such field.
    int IndexOf(const QString& name) const;

private:
    std::vector<Field> fields_;
    QHash<QString, int> indexByUpperName_;
};
