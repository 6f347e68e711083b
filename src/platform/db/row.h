// The row on which a query stands, read by column name.
#pragma once

#include "platform/values/value.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace db {
namespace detail {
class Message;
}

struct Column {
    QString name;
    Value::Type type;
    int width;     // Of CHAR and VARCHAR; 0 for the rest.
    QString table; // Of a column read straight from a table or view; empty for an expression.
};

// Whatever a column's type, it converts as a Value does: null reads as zero, the empty text or the missing date, unless
// it is asked for with IsNull or an Optional reader. CHAR loses its padding. An unknown name raises, and so does a
// value that its reader cannot hold, such as an amount beyond every amount, naming the column and the row.
class Row {
public:
    explicit Row(const detail::Message& message) : message_(message) {}
    // The next row overwrites it, so a copy would mislead.
    Row(const Row&) = delete;

    const std::vector<Column>& Columns() const;
    bool Has(std::string_view column) const;
    Value At(int index) const;
    // Appends the column's stored value to a key that tells rows apart as SQL's GROUP BY does: nulls alike, a text's
    // trailing blanks left out. For grouping many rows on this side, without reading each value; not of blobs.
    void AppendKey(int index, std::string& key) const;
    // Of a text, only its first characters, as SUBSTRING(column FROM 1 FOR characters) groups it.
    void AppendKey(int index, std::string& key, int characters) const;
    Value operator[](std::string_view column) const { return At(IndexOf(column)); }

    bool IsNull(std::string_view column) const;
    QString Text(std::string_view column) const;
    int Int(std::string_view column) const;
    qint64 Int64(std::string_view column) const;
    Currency Money(std::string_view column) const;
    double Real(std::string_view column) const;
    QDate Date(std::string_view column) const;
    QByteArray Bytes(std::string_view column) const;

    std::optional<QString> OptionalText(std::string_view column) const;
    // The columns' texts one after another, as SQL's || joins them: null when one of them is null. Codes are joined
    // so after they are read, when CHAR has lost its padding, and never in the query, where each would need a TRIM.
    std::optional<QString> Joined(std::initializer_list<std::string_view> columns) const;
    std::optional<int> OptionalInt(std::string_view column) const;
    std::optional<Currency> OptionalMoney(std::string_view column) const;

private:
    friend class Rows;

    int IndexOf(std::string_view column) const;
    template <typename Read>
    auto Converted(std::string_view column, Read read) const;

    const detail::Message& message_;
    qint64 number_ = 1; // of the row in the query's result
};

} // namespace db
