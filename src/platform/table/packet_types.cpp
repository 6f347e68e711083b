#include "platform/table/packet_types.h"

#include "platform/base/error.h"
#include "platform/values/number_text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace packet {
namespace {

struct Spelling {
    FieldType type;
    QStringView name;
    QStringView subtype = {}; // a spelling without one takes any
};

// Reading takes the first row that fits, writing the first row of the type.
constexpr Spelling kSpellings[] = {
    {FieldType::Text, u"string"},
    {FieldType::Text, u"string.uni"},
    {FieldType::Memo, u"bin.hex", u"Text"},
    {FieldType::Memo, u"bin.hex", u"WideText"},
    {FieldType::Blob, u"bin.hex", u"Binary"},
    {FieldType::Blob, u"bin.hex"},
    {FieldType::Integer, u"i4"},
    {FieldType::Integer, u"i1"},
    {FieldType::Integer, u"i2"},
    {FieldType::Integer, u"i8"},
    {FieldType::Integer, u"ui1"},
    {FieldType::Integer, u"ui2"},
    {FieldType::Integer, u"ui4"},
    {FieldType::Money, u"r8", u"Money"},
    {FieldType::Money, u"fixed"},
    {FieldType::Money, u"fixedFMT"},
    {FieldType::Real, u"r8"},
    {FieldType::Boolean, u"boolean"},
    {FieldType::Date, u"date"},
    {FieldType::DateTime, u"dateTime"},
    {FieldType::DateTime, u"SQLdateTime"},
    {FieldType::Nested, u"nested"},
};

constexpr QStringView kDatePattern = u"yyyyMMdd";
constexpr QStringView kTimePattern = u"HH:mm:sszzz";

// Packets carry the decimal separator of the machine that wrote them.
QString WithDecimalPoint(QString text) {
    return text.replace(',', '.');
}

Value ParseDouble(const QString& text) {
    bool parsed = false;
    const double number = WithDecimalPoint(text).toDouble(&parsed);
    return parsed && std::isfinite(number) ? Value(number) : Value();
}

// Exact where the text is a plain decimal. What a double left behind, such as 1,4210854715202E-14, is rounded.
Value ParseAmount(const QString& text) {
    const std::optional<Currency> amount = ParseMoney(WithDecimalPoint(text), kPointDecimal);
    return amount ? Value(*amount) : ParseDouble(text);
}

Value ParseBoolean(const QString& text) {
    const QString word = text.toUpper();
    return word == "TRUE" || word == "FALSE" ? Value(word == "TRUE") : Value();
}

// 19950202T01:05:03000, or the date alone.
Value ParseMoment(const QString& text) {
    const QDate date = QDate::fromString(text.section('T', 0, 0), kDatePattern);
    const QString clock = text.contains('T') ? text.section('T', 1) : "00:00:00";
    const QTime time = QTime::fromString(clock.leftJustified(kTimePattern.size(), '0'), kTimePattern);
    return date.isValid() && time.isValid() ? Value(QDateTime(date, time, Qt::UTC)) : Value();
}

Value ParseBase64(const QString& text) {
    const QByteArray packed = text.simplified().remove(' ').toLatin1();
    const auto result = QByteArray::fromBase64Encoding(packed, QByteArray::AbortOnBase64DecodingErrors);
    return result ? Value(*result) : Value();
}

// Null when the text is no value of the type.
Value Parse(FieldType type, const QString& text) {
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo: return text;
    case FieldType::Integer: return ParseInteger(text);
    case FieldType::Money: return ParseAmount(text);
    case FieldType::Real: return ParseDouble(text);
    case FieldType::Boolean: return ParseBoolean(text);
    case FieldType::Date:
    case FieldType::DateTime: return ParseMoment(text);
    case FieldType::Blob: return ParseBase64(text);
    case FieldType::Nested: break;
    }
    return {};
}

} // namespace

Field DeclaredField(const QXmlStreamAttributes& declaration) {
    const QString name = declaration.value(declaration.hasAttribute("fieldname") ? "fieldname" : "attrname").toString();
    const QStringView typeName = declaration.value("fieldtype");
    const auto spelling = std::ranges::find_if(kSpellings, [&](const Spelling& candidate) {
        return candidate.name == typeName &&
               (candidate.subtype.isEmpty() || candidate.subtype == declaration.value("SUBTYPE"));
    });
    if (spelling == std::end(kSpellings))
        throw Error(QString("O campo \"%1\" é de um tipo desconhecido (%2).").arg(name, typeName));

    if (spelling->type == FieldType::Money && declaration.value("DECIMALS").toInt() > Currency::kDecimals)
        return {name, FieldType::Real};
    return {name, spelling->type, spelling->type == FieldType::Text ? declaration.value("WIDTH").toInt() : 0};
}

QXmlStreamAttributes Declaration(const Field& field, const QString& attribute) {
    // A packet's strings all have a width; text without a limit is its memo.
    const bool unlimited = field.type == FieldType::Text && field.width == 0;
    const Spelling& spelling =
        *std::ranges::find(kSpellings, unlimited ? FieldType::Memo : field.type, &Spelling::type);

    QXmlStreamAttributes declaration;
    if (attribute != field.name)
        declaration.append("fieldname", field.name);
    declaration.append("attrname", attribute);
    declaration.append("fieldtype", spelling.name.toString());
    if (!spelling.subtype.isEmpty())
        declaration.append("SUBTYPE", spelling.subtype.toString());
    if (spelling.type == FieldType::Text)
        declaration.append("WIDTH", QString::number(field.width));
    return declaration;
}

Value ParseValue(const Field& field, const QString& text) {
    Value value = Parse(field.type, text);
    if (value.IsNull() && !text.isEmpty())
        throw Error(QString("O campo \"%1\" tem um valor inválido: '%2'.").arg(field.name, text.left(40)));
    return value;
}

QString ValueText(const Field& field, const Value& value) {
    switch (field.type) {
    case FieldType::Money: return ShortestText(value.Money(), kPointDecimal);
    case FieldType::Real: return QString::number(value.Real(), 'f', QLocale::FloatingPointShortest);
    case FieldType::Boolean: return value.Bool() ? "TRUE" : "FALSE";
    case FieldType::Date: return value.Date().toString(kDatePattern);
    case FieldType::DateTime:
        return value.Date().toString(kDatePattern) + 'T' + value.DateTime().time().toString(kTimePattern);
    case FieldType::Blob: return QString::fromLatin1(value.Bytes().toBase64());
    default: return value.Text();
    }
}

} // namespace packet
