// One value of a type known only at run time: a column, a bound parameter, a cell of a table.
#pragma once

#include "platform/values/currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

// The readers convert between types. Null reads as zero, the empty text or the missing date, so ask IsNull where that
// matters; so does a blank text read as a number or date. Any other text that is not what is asked for raises an Error.
class Value {
public:
    enum class Type { Null, Bool, Integer, Money, Real, Text, Date, DateTime, Bytes };

    Value() = default;
    Value(std::nullopt_t) {}
    Value(std::same_as<bool> auto flag) : data_(flag) {}
    Value(int number) : data_(qint64{number}) {}
    Value(long number) : data_(qint64{number}) {}
    Value(long long number) : data_(qint64{number}) {}
    Value(Currency amount) : data_(amount) {}
    Value(double number) : data_(number) {}
    Value(QString text) : data_(std::move(text)) {}
    Value(const char* text) : data_(QString::fromUtf8(text)) {}
    Value(QByteArray bytes) : data_(std::move(bytes)) {}
    // A missing date is null.
    Value(QDate date);
    Value(QDateTime moment);
    template <typename T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}
    // A character would otherwise pass for a number.
    Value(char) = delete;

    Type GetType() const { return static_cast<Type>(data_.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsNumber() const;

    // Numbers come as 1234,5 and dates as 05/03/2020; bytes are read as Windows-1252.
    QString Text() const;
    int Int() const;
    qint64 Int64() const;
    // A text may have a decimal comma or a decimal point, but no thousands separators.
    Currency Money() const;
    double Real() const;
    QDate Date() const;
    QDateTime DateTime() const;
    // A text is true when it begins with S, T, Y or 1.
    bool Bool() const;
    QByteArray Bytes() const;
    // Nothing for a null; else as Text() and Int().
    std::optional<QString> OptionalText() const;
    std::optional<int> OptionalInt() const;

    // Null comes first. Numbers compare by amount whatever their types, texts by character code.
    friend std::weak_ordering operator<=>(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b) { return std::is_eq(a <=> b); }

private:
    std::variant<std::monostate, bool, qint64, Currency, double, QString, QDate, QDateTime, QByteArray> data_;
};

// For test output.
std::ostream& operator<<(std::ostream& stream, const Value& value);
