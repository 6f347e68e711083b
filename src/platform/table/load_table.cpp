#include "platform/table/load_table.h"

#include <QSet>

namespace {

FieldType TypeOf(const db::Column& column) {
    switch (column.type) {
    case Value::Type::Bool: return FieldType::Boolean;
    case Value::Type::Integer: return FieldType::Integer;
    case Value::Type::Money: return FieldType::Money;
    case Value::Type::Real: return FieldType::Real;
    case Value::Type::Date: return FieldType::Date;
    case Value::Type::DateTime: return FieldType::DateTime;
    case Value::Type::Bytes: return FieldType::Blob;
    case Value::Type::Null:
    case Value::Type::Text: break;
    }
    return column.width > 0 ? FieldType::Text : FieldType::Memo;
}

std::vector<Field> FieldsOf(const std::vector<db::Column>& columns) {
    std::vector<Field> fields;
    QSet<QString> taken;
    for (const db::Column& column : columns) {
        QString name = column.name;
        for (int repeat = 1; taken.contains(name.toUpper()); ++repeat)
            name = column.name + '_' + QString::number(repeat);
        taken.insert(name.toUpper());
        fields.push_back({name, TypeOf(column), column.width});
    }
    return fields;
}

} // namespace

Table LoadTable(db::Rows rows) {
    Table table(FieldsOf(rows.Columns()));
    for (const db::Row& fetched : rows) {
        Row& row = table.Append();
        for (int index = 0; index < table.Fields().Count(); ++index)
            row.Set(index, fetched.At(index));
    }
    return table;
}
