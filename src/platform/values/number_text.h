// Numbers as text and back, the Brazilian way (1.234,56) whatever the machine's locale.
#pragma once

#include "platform/values/currency.h"

#include <QString>

#include <optional>

struct Separators {
    QChar decimal;
    QChar thousands; // Null where there is none.
};

inline constexpr Separators kBrazilian{u',', u'.'};
inline constexpr Separators kPointDecimal{u'.', {}};

// A number pattern, parsed once. In it "0" is a digit that always shows, "#" one that shows when needed, "." stands for
// the decimal separator and "," asks for thousands separators; anything else before or after the digits is literal.
// Up to three sections, split by ";", serve positive, negative and zero values:
//
//     "#,0.00"             1.234,50   -1.234,50
//     "0.##"               1234,5
//     "#,0.00;(#,0.00);-"  1.234,50   (1.234,50)   -
//
// An empty or missing section takes the first one. A value that rounds to zero counts as zero.
class NumberPattern {
public:
    explicit NumberPattern(const QString& pattern, Separators separators = kBrazilian);

    QString Format(Currency value) const;
    QString Format(double value) const;

private:
    struct Section {
        QString prefix;
        QString suffix;
        bool hasDigits = false;
        bool grouped = false;
        int minIntegerDigits = 0;
        int minDecimals = 0;
        int maxDecimals = 0;
    };

    static Section Parse(QStringView text);
    QString Write(const Section& section, qint64 digits) const;

    Separators separators_;
    Section positive_;
    Section negative_;
    Section zero_;
};

QString FormatNumber(Currency value, const QString& pattern, Separators separators = kBrazilian);
QString FormatNumber(double value, const QString& pattern, Separators separators = kBrazilian);

// 1.234,50
QString FormatMoney(Currency value);

// No thousands separators and no trailing zeros: 1234,5 and 3.
QString ShortestText(Currency value, Separators separators = kBrazilian);
QString ShortestText(double value, Separators separators = kBrazilian);

// These refuse what is not plainly a number: "1.234,56" and "-0,5" are read, but "1.23" and "12a" are not.
// Blanks around the number are allowed.
std::optional<Currency> ParseMoney(const QString& text, Separators separators = kBrazilian);
std::optional<double> ParseReal(const QString& text, Separators separators = kBrazilian);
std::optional<qint64> ParseInteger(const QString& text);

// The one reading of an amount that is typed, pasted or imported into a money cell: ParseMoney's, in whole cents.
// Raises an Error that quotes the text as it came, so that "12a34" is refused whole and never read as 1234.
Currency ReadMoney(const QString& text);
