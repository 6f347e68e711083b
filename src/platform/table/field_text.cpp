#include "platform/table/field_text.h"

#include "platform/base/error.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"

namespace {

constexpr auto kYes = "Sim";
constexpr auto kNo = "Não";
// A rate or a quantity shows the decimals that it has, its thousands grouped: 2.557,74, 45,5.
constexpr auto kReal = "#,0.##########";

std::optional<bool> ParseYesOrNo(const QString& text) {
    for (const bool answer : {true, false}) {
        if (QString(answer ? kYes : kNo).startsWith(text.trimmed(), Qt::CaseInsensitive))
            return answer;
    }
    return std::nullopt;
}

std::optional<QDateTime> ParseDateTime(const QString& text) {
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    const std::optional<QDate> date = ParseDate(parts.first());
    const QTime time = parts.size() == 1 ? QTime(0, 0) : QTime::fromString(parts[1], Qt::ISODate);
    if (!date || !time.isValid() || parts.size() > 2)
        return std::nullopt;
    return QDateTime(*date, time, Qt::UTC);
}

Value Require(const Value& parsed, const QString& text, const char* expected) {
    if (parsed.IsNull())
        throw Error(QString("'%1' não é %2.").arg(text, expected));
    return parsed;
}

} // namespace

QString DisplayText(const Field& field, const Value& value, const QString& pattern) {
    if (value.IsNull() || field.type == FieldType::Blob || field.type == FieldType::Nested)
        return {};
    if (field.type == FieldType::Boolean)
        return value.Bool() ? kYes : kNo;
    if (field.IsNumber() && !pattern.isEmpty())
        return field.type == FieldType::Real ? FormatNumber(value.Real(), pattern)
                                             : FormatNumber(value.Money(), pattern);
    switch (field.type) {
    case FieldType::Money: return FormatMoney(value.Money());
    case FieldType::Real: return FormatNumber(value.Real(), kReal);
    default: return value.Text();
    }
}

QString EditText(const Field& field, const Value& value) {
    // A rate or a quantity is typed again as it is, without grouping: 2557,74.
    if (field.type == FieldType::Real && !value.IsNull())
        return ShortestText(value.Real());
    return DisplayText(field, value, field.type == FieldType::Money ? "0.00##" : "");
}

Value ParseTypedText(const Field& field, const QString& text) {
    if (field.IsText())
        return text.isEmpty() ? Value() : Value(text);
    if (text.trimmed().isEmpty())
        return {};

    switch (field.type) {
    case FieldType::Integer: return Require(ParseInteger(text), text, "um número inteiro válido");
    case FieldType::Money: return ReadMoney(text);
    case FieldType::Real: return Require(ParseReal(text), text, "um número válido");
    case FieldType::Boolean: return Require(ParseYesOrNo(text), text, "Sim nem Não");
    case FieldType::Date: return Require(ParseDate(text), text, "uma data válida");
    case FieldType::DateTime: return Require(ParseDateTime(text), text, "uma data e hora válida");
    default: return text;
    }
}
