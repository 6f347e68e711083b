#include "platform/values/number_text.h"

#include "platform/base/error.h"
#include "platform/values/scaled.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

bool IsDigits(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A number's text without its separators.
struct PlainNumber {
    bool negative = false;
    QString integer;
    QString fraction;
};

std::optional<QString> WithoutThousandsSeparators(QStringView integer, QChar separator) {
    if (separator.isNull() || !integer.contains(separator))
        return integer.toString();
    const QList<QStringView> groups = integer.split(separator);
    const bool leadsWell = !groups[0].isEmpty() && groups[0].size() <= 3 && groups[0][0] != u'0';
    if (!leadsWell || !std::all_of(groups.begin() + 1, groups.end(), [](QStringView g) { return g.size() == 3; }))
        return std::nullopt;
    return integer.toString().remove(separator);
}

std::optional<PlainNumber> Split(QStringView text, Separators separators) {
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    const qsizetype point = text.indexOf(separators.decimal);
    const auto integer = WithoutThousandsSeparators(point < 0 ? text : text.first(point), separators.thousands);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    if (!integer || !IsDigits(*integer) || !IsDigits(fraction) || (integer->isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    return PlainNumber{negative, *integer, fraction.toString()};
}

} // namespace

NumberPattern::NumberPattern(const QString& pattern, Separators separators) : separators_(separators) {
    const QStringList sections = pattern.split(u';');
    positive_ = Parse(sections[0]);
    zero_ = sections.value(2).isEmpty() ? positive_ : Parse(sections[2]);
    if (sections.value(1).isEmpty()) {
        negative_ = positive_;
        negative_.prefix.prepend(u'-');
    } else {
        negative_ = Parse(sections[1]);
    }
}

NumberPattern::Section NumberPattern::Parse(QStringView text) {
    Section section;
    bool inDecimals = false;
    for (const QChar c : text) {
        if (c == u'0' || c == u'#') {
            section.hasDigits = true;
            if (!inDecimals)
                section.minIntegerDigits += c == u'0' || section.minIntegerDigits > 0;
            else if (++section.maxDecimals; c == u'0')
                section.minDecimals = section.maxDecimals;
        } else if (c == u'.') {
            inDecimals = true;
        } else if (c == u',') {
            section.grouped = true;
        } else if (c != u'"' && c != u'\'') {
            (section.hasDigits ? section.suffix : section.prefix) += c;
        }
    }
    return section;
}

QString NumberPattern::Format(Currency value) const {
    const Section& section = value.IsNegative() ? negative_ : positive_;
    const qint64 digits = value.ToScaled(section.maxDecimals);
    return Write(digits == 0 ? zero_ : section, digits);
}

QString NumberPattern::Format(double value) const {
    const Section& section = value < 0 ? negative_ : positive_;
    const qint64 digits = ScaleDouble(value, section.maxDecimals);
    return Write(digits == 0 ? zero_ : section, digits);
}

QString NumberPattern::Write(const Section& section, qint64 digits) const {
    if (!section.hasDigits)
        return section.prefix;
    QString text = digits == 0 ? QString() : QString::number(digits).remove(u'-');
    text = text.rightJustified(section.minIntegerDigits + section.maxDecimals, u'0');

    const qsizetype integerDigits = text.size() - section.maxDecimals;
    while (text.size() > integerDigits + section.minDecimals && text.endsWith(u'0'))
        text.chop(1);
    if (text.size() > integerDigits)
        text.insert(integerDigits, separators_.decimal);
    if (section.grouped && !separators_.thousands.isNull()) {
        for (qsizetype at = integerDigits - 3; at > 0; at -= 3)
            text.insert(at, separators_.thousands);
    }
    return section.prefix + text + section.suffix;
}

QString FormatNumber(Currency value, const QString& pattern, Separators separators) {
    return NumberPattern(pattern, separators).Format(value);
}

QString FormatNumber(double value, const QString& pattern, Separators separators) {
    return NumberPattern(pattern, separators).Format(value);
}

QString FormatMoney(Currency value) {
    static const NumberPattern kMoney("#,0.00");
    return kMoney.Format(value);
}

QString ShortestText(Currency value, Separators separators) {
    return FormatNumber(value, "0.####", separators);
}

QString ShortestText(double value, Separators separators) {
    // Fifteen digits, so that 0,1 + 0,2 reads 0,3.
    const double reliable = QString::number(value, 'e', 14).toDouble();
    return QString::number(reliable == 0 ? 0 : reliable, 'f', QLocale::FloatingPointShortest)
        .replace(u'.', separators.decimal);
}

std::optional<Currency> ParseMoney(const QString& text, Separators separators) {
    const auto number = Split(text, separators);
    if (!number)
        return std::nullopt;
    // Only the first digit beyond those kept decides the rounding.
    constexpr int kDecimalsRead = Currency::kDecimals + 1;
    bool fits = false;
    const qint64 digits =
        (number->integer + number->fraction.leftJustified(kDecimalsRead, u'0', true)).toLongLong(&fits);
    if (!fits)
        return std::nullopt;
    return Currency::FromScaled(number->negative ? -digits : digits, kDecimalsRead);
}

std::optional<double> ParseReal(const QString& text, Separators separators) {
    const auto number = Split(text, separators);
    if (!number)
        return std::nullopt;
    bool fits = false;
    const double magnitude = (u'0' + number->integer + u'.' + number->fraction + u'0').toDouble(&fits);
    if (!fits)
        return std::nullopt;
    return number->negative ? -magnitude : magnitude;
}

std::optional<qint64> ParseInteger(const QString& text) {
    bool valid = false;
    const qint64 value = text.toLongLong(&valid);
    return valid ? std::optional(value) : std::nullopt;
}

Currency ReadMoney(const QString& text) {
    const std::optional<Currency> amount = ParseMoney(text);
    if (!amount || *amount != amount->Rounded())
        throw Error(QString("\"%1\" não é um valor válido. Escreva-o como em 1.234,56.").arg(text));
    return *amount;
}
