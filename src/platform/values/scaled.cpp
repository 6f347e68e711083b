#include "platform/values/scaled.h"

#include <QByteArray>
#include <QtNumeric>

#include <cmath>
#include <limits>

namespace {

constexpr int kMaxDigits = 18;
constexpr int kReliableDoubleDigits = 15;

[[noreturn]] void RaiseOverflow() {
    throw NumericOverflow();
}

qint64 PowerOfTen(int exponent) {
    if (exponent > kMaxDigits)
        RaiseOverflow();
    qint64 power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

quint64 Magnitude(qint64 value) {
    return value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
}

struct Division {
    quint64 quotient = 0;
    quint64 remainder = 0;
};

// a * b / divisor by long multiplication, for products beyond 64 bits. Not every compiler has a wider integer.
Division DivideWideProduct(quint64 a, quint64 b, quint64 divisor) {
    Division result;
    const auto add = [&](Division term) {
        result.remainder += term.remainder;
        const bool carry = result.remainder >= divisor;
        result.remainder -= carry ? divisor : 0;
        if (qAddOverflow(result.quotient, term.quotient + carry, &result.quotient))
            RaiseOverflow();
    };
    for (int bit = 63; bit >= 0; --bit) {
        add(result);
        if (b >> bit & 1)
            add({a / divisor, a % divisor});
        if (result.quotient > std::numeric_limits<qint64>::max())
            RaiseOverflow();
    }
    return result;
}

} // namespace

qint64 MulDiv(qint64 value, qint64 numerator, qint64 denominator) {
    if (denominator == 0)
        throw Error("Divisão por zero.");
    const quint64 divisor = Magnitude(denominator);
    quint64 product = 0;
    const auto [quotient, remainder] = qMulOverflow(Magnitude(value), Magnitude(numerator), &product)
                                           ? DivideWideProduct(Magnitude(value), Magnitude(numerator), divisor)
                                           : Division{product / divisor, product % divisor};
    const quint64 rounded = quotient + (remainder >= divisor - remainder);
    if (rounded > std::numeric_limits<qint64>::max())
        RaiseOverflow();
    const bool negative = ((value < 0) != (numerator < 0)) != (denominator < 0);
    return negative ? -static_cast<qint64>(rounded) : static_cast<qint64>(rounded);
}

qint64 Rescale(qint64 digits, int fromDecimals, int toDecimals) {
    if (toDecimals < fromDecimals)
        return MulDiv(digits, 1, PowerOfTen(fromDecimals - toDecimals));
    qint64 result = 0;
    if (qMulOverflow(digits, PowerOfTen(toDecimals - fromDecimals), &result))
        RaiseOverflow();
    return result;
}

qint64 ScaleDouble(double value, int decimals) {
    if (!std::isfinite(value))
        RaiseOverflow();
    // "-1.00500000000000e+00": the fifteen digits that a double is sure of, and their exponent.
    const QByteArray text = QByteArray::number(value, 'e', kReliableDoubleDigits - 1);
    const qsizetype exponentAt = text.indexOf('e');
    const qint64 digits = text.first(exponentAt).replace('.', "").toLongLong();
    const int digitsDecimals = kReliableDoubleDigits - 1 - text.sliced(exponentAt + 1).toInt();
    return digitsDecimals - decimals > kMaxDigits ? 0 : Rescale(digits, digitsDecimals, decimals);
}

qint64 CheckedAdd(qint64 a, qint64 b) {
    qint64 result = 0;
    if (qAddOverflow(a, b, &result))
        RaiseOverflow();
    return result;
}

qint64 CheckedSubtract(qint64 a, qint64 b) {
    qint64 result = 0;
    if (qSubOverflow(a, b, &result))
        RaiseOverflow();
    return result;
}
