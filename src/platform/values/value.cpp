#include "platform/values/value.h"

#include "platform/base/error.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "platform/values/scaled.h"
#include "platform/values/windows1252.h"

#include <ostream>
#include <utility>

namespace {

bool IsBlank(const QString& text) {
    return QStringView(text).trimmed().isEmpty();
}

template <typename T>
T Require(const std::optional<T>& parsed, const QString& text, const char* expected) {
    if (!parsed && !IsBlank(text))
        throw Error(QString("'%1' não é %2.").arg(text, expected));
    return parsed.value_or(T{});
}

QString WithDecimalPoint(QString text) {
    return text.replace(u',', u'.');
}

template <typename T>
std::weak_ordering Order(const T& a, const T& b) {
    if (a < b)
        return std::weak_ordering::less;
    return b < a ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

} // namespace

Value::Value(QDate date) {
    if (date.isValid())
        data_ = date;
}

Value::Value(QDateTime moment) {
    if (moment.isValid())
        data_ = std::move(moment);
}

bool Value::IsNumber() const {
    return GetType() == Type::Integer || GetType() == Type::Money || GetType() == Type::Real;
}

QString Value::Text() const {
    switch (GetType()) {
    case Type::Null: break;
    case Type::Bool: return std::get<bool>(data_) ? "S" : "N";
    case Type::Integer: return QString::number(std::get<qint64>(data_));
    case Type::Money: return ShortestText(std::get<Currency>(data_));
    case Type::Real: return ShortestText(std::get<double>(data_));
    case Type::Text: return std::get<QString>(data_);
    case Type::Date: return FormatDate(std::get<QDate>(data_));
    case Type::DateTime: {
        const QTime time = DateTime().time();
        return FormatDate(Date()) + (time == QTime(0, 0) ? QString() : time.toString(" HH:mm:ss"));
    }
    case Type::Bytes: return FromWindows1252(std::get<QByteArray>(data_));
    }
    return {};
}

int Value::Int() const {
    const qint64 number = Int64();
    if (!std::in_range<int>(number))
        throw Error(QString("O número %1 está fora dos limites.").arg(number));
    return static_cast<int>(number);
}

qint64 Value::Int64() const {
    switch (GetType()) {
    case Type::Null: return 0;
    case Type::Bool: return std::get<bool>(data_);
    case Type::Integer: return std::get<qint64>(data_);
    case Type::Money: return std::get<Currency>(data_).ToScaled(0);
    case Type::Real: return ScaleDouble(std::get<double>(data_), 0);
    default: return Require(ParseInteger(Text()), Text(), "um número inteiro válido");
    }
}

Currency Value::Money() const {
    switch (GetType()) {
    case Type::Null: return {};
    case Type::Integer: return Currency::FromInteger(std::get<qint64>(data_));
    case Type::Money: return std::get<Currency>(data_);
    case Type::Real: return Currency::FromDouble(std::get<double>(data_));
    default: return Require(ParseMoney(WithDecimalPoint(Text()), kPointDecimal), Text(), "um valor válido");
    }
}

double Value::Real() const {
    switch (GetType()) {
    case Type::Null: return 0;
    case Type::Integer: return static_cast<double>(std::get<qint64>(data_));
    case Type::Money: return std::get<Currency>(data_).ToDouble();
    case Type::Real: return std::get<double>(data_);
    default: return Require(ParseReal(WithDecimalPoint(Text()), kPointDecimal), Text(), "um número válido");
    }
}

QDate Value::Date() const {
    switch (GetType()) {
    case Type::Null: return {};
    case Type::Date: return std::get<QDate>(data_);
    case Type::DateTime: return std::get<QDateTime>(data_).date();
    default: return Require(ParseDate(Text()), Text(), "uma data válida");
    }
}

QDateTime Value::DateTime() const {
    // Stored moments carry no zone. Calling them UTC keeps the machine's daylight saving out of them.
    return GetType() == Type::DateTime ? std::get<QDateTime>(data_) : QDateTime(Date(), QTime(0, 0), Qt::UTC);
}

bool Value::Bool() const {
    if (IsNumber())
        return Real() != 0;
    const QString text = Text();
    return !text.isEmpty() && QStringView(u"STY1").contains(text[0].toUpper());
}

QByteArray Value::Bytes() const {
    return GetType() == Type::Bytes ? std::get<QByteArray>(data_) : ToWindows1252(Text());
}

std::optional<QString> Value::OptionalText() const {
    return IsNull() ? std::nullopt : std::optional(Text());
}

std::optional<int> Value::OptionalInt() const {
    return IsNull() ? std::nullopt : std::optional(Int());
}

std::weak_ordering operator<=>(const Value& a, const Value& b) {
    using enum Value::Type;
    if (a.GetType() != b.GetType() && a.IsNumber() && b.IsNumber())
        return Order(a.Real(), b.Real());
    if (a.GetType() == Date && b.GetType() == DateTime)
        return Order(a.DateTime(), b.DateTime());
    if (a.GetType() == DateTime && b.GetType() == Date)
        return Order(a.DateTime(), b.DateTime());
    return Order(a.data_, b.data_);
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << (value.IsNull() ? "null" : '"' + value.Text().toStdString() + '"');
}
