#include "platform/values/currency.h"

#include "platform/values/number_text.h"
#include "platform/values/scaled.h"

#include <ostream>

Currency Currency::FromScaled(qint64 digits, int decimals) {
    Currency amount;
    amount.raw_ = Rescale(digits, decimals, kDecimals);
    return amount;
}

Currency Currency::FromDouble(double value) {
    return FromScaled(ScaleDouble(value, kDecimals), kDecimals);
}

qint64 Currency::ToScaled(int decimals) const {
    return Rescale(raw_, kDecimals, decimals);
}

Currency Currency::MulDiv(qint64 numerator, qint64 denominator) const {
    return FromScaled(::MulDiv(raw_, numerator, denominator), kDecimals);
}

Currency Currency::MulDiv(qint64 numerator, qint64 denominator, int decimals) const {
    return FromScaled(::MulDiv(raw_, numerator, Rescale(denominator, 0, kDecimals - decimals)), decimals);
}

Currency Currency::Percentage(Currency part, Currency whole, int decimals) {
    return FromScaled(::MulDiv(part.raw_, Rescale(100, 0, decimals), whole.raw_), decimals);
}

Currency& Currency::operator+=(Currency other) {
    raw_ = CheckedAdd(raw_, other.raw_);
    return *this;
}

Currency& Currency::operator-=(Currency other) {
    raw_ = CheckedSubtract(raw_, other.raw_);
    return *this;
}

Currency operator""_brl(const char* literal) {
    return ParseMoney(QString(literal).remove('\''), kPointDecimal).value();
}

std::ostream& operator<<(std::ostream& stream, Currency amount) {
    return stream << FormatNumber(amount, "#,0.0000").toStdString();
}
