#include "platform/db/row.h"

#include "platform/base/error.h"
#include "platform/db/detail/message.h"
#include "platform/values/scaled.h"

namespace db {

const std::vector<Column>& Row::Columns() const {
    return message_.Columns();
}

bool Row::Has(std::string_view column) const {
    return message_.IndexOf(column) >= 0;
}

int Row::IndexOf(std::string_view column) const {
    const int index = message_.IndexOf(column);
    if (index < 0)
        throw Error(QString("A consulta não traz a coluna %1.").arg(QLatin1String(column.data(), std::ssize(column))));
    return index;
}

Value Row::At(int index) const {
    return message_.Read(index);
}

void Row::AppendKey(int index, std::string& key) const {
    message_.AppendKey(index, key);
}

void Row::AppendKey(int index, std::string& key, int characters) const {
    message_.AppendKey(index, key, characters);
}

bool Row::IsNull(std::string_view column) const {
    return message_.IsNull(IndexOf(column));
}

QString Row::Text(std::string_view column) const {
    return (*this)[column].Text();
}

// A spoiled or absurd stored value would otherwise stop a job with no word of where it lies.
template <typename Read>
auto Row::Converted(std::string_view column, Read read) const {
    const int index = IndexOf(column);
    const Value value = At(index);
    const auto where = [&] {
        const Column& source = Columns()[static_cast<size_t>(index)];
        const QString name = source.table.isEmpty() ? source.name : source.table + '.' + source.name;
        return QString("Coluna %1, %2ª linha lida, valor %3.").arg(name).arg(number_).arg(value.Text().left(100));
    };
    try {
        return read(value);
    } catch (const NumericOverflow& overflow) {
        throw overflow.At(where());
    } catch (const Error& error) {
        throw Error(error.Message() + '\n' + where());
    }
}

int Row::Int(std::string_view column) const {
    return Converted(column, [](const Value& value) { return value.Int(); });
}

qint64 Row::Int64(std::string_view column) const {
    return Converted(column, [](const Value& value) { return value.Int64(); });
}

Currency Row::Money(std::string_view column) const {
    return Converted(column, [](const Value& value) { return value.Money(); });
}

double Row::Real(std::string_view column) const {
    return (*this)[column].Real();
}

QDate Row::Date(std::string_view column) const {
    return (*this)[column].Date();
}

QByteArray Row::Bytes(std::string_view column) const {
    return (*this)[column].Bytes();
}

std::optional<QString> Row::OptionalText(std::string_view column) const {
    return IsNull(column) ? std::nullopt : std::optional(Text(column));
}

std::optional<QString> Row::Joined(std::initializer_list<std::string_view> columns) const {
    QString joined;
    for (const std::string_view column : columns) {
        if (IsNull(column))
            return std::nullopt;
        joined += Text(column);
    }
    return joined;
}

std::optional<int> Row::OptionalInt(std::string_view column) const {
    return IsNull(column) ? std::nullopt : std::optional(Int(column));
}

std::optional<Currency> Row::OptionalMoney(std::string_view column) const {
    return IsNull(column) ? std::nullopt : std::optional(Money(column));
}

} // namespace db
