// One row of a Table. A row is a value: a copy knows its fields and outlives the table.
#pragma once

#include "platform/table/field.h"

#include <memory>
#include <vector>

struct NamedValue {
    QString field;
    Value value;

    bool operator==(const NamedValue&) const = default;
};
using NamedValues = std::vector<NamedValue>;

class Row {
public:
    // A row of nulls.
    explicit Row(std::shared_ptr<const FieldList> fields);

    const FieldList& Fields() const { return *fields_; }

    // Access by name raises when there is no such field. In a long loop, look the index up once.
    const Value& operator[](int index) const { return values_[static_cast<size_t>(index)]; }
    const Value& operator[](const QString& field) const { return (*this)[fields_->IndexOf(field)]; }

    // These convert as Value does: a null reads as empty, zero or false.
    bool IsNull(const QString& field) const { return (*this)[field].IsNull(); }
    QString Text(const QString& field) const { return (*this)[field].Text(); }
    int Int(const QString& field) const { return (*this)[field].Int(); }
    qint64 Int64(const QString& field) const { return (*this)[field].Int64(); }
    Currency Money(const QString& field) const { return (*this)[field].Money(); }
    double Real(const QString& field) const { return (*this)[field].Real(); }
    QDate Date(const QString& field) const { return (*this)[field].Date(); }
    bool Bool(const QString& field) const { return (*this)[field].Bool(); }
    QByteArray Bytes(const QString& field) const { return (*this)[field].Bytes(); }

    // Values are stored as Field::Convert gives them.
    void Set(int index, const Value& value);
    void Set(const QString& field, const Value& value);
    void Set(const NamedValues& values);
    // Takes the values of the fields that both rows have.
    void CopyFrom(const Row& other);

    bool operator==(const Row& other) const { return values_ == other.values_; }

private:
    std::shared_ptr<const FieldList> fields_;
    std::vector<Value> values_;
};
