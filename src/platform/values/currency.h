// An exact amount of money: a 64-bit count of ten-thousandths.
//
// Overflow raises an Error. Wherever digits are dropped, halves round away from zero (2,345 -> 2,35 and
// -2,345 -> -2,35). Nothing converts to or from double without saying so.
#pragma once

#include <QtGlobal>

#include <compare>
#include <concepts>
#include <functional>
#include <iosfwd>

class Currency {
public:
    static constexpr int kDecimals = 4;

    constexpr Currency() = default;

    // digits * 10^-decimals: FromScaled(12345, 2) is 123,45.
    static Currency FromScaled(qint64 digits, int decimals);
    static Currency FromInteger(qint64 units) { return FromScaled(units, 0); }
    static Currency FromCents(qint64 cents) { return FromScaled(cents, 2); }
    static Currency FromDouble(double value);

    // The reverse of FromScaled, rounded: 123,456 with 2 decimals is 12346.
    qint64 ToScaled(int decimals) const;
    // For ratios and quantities, never on the way to an amount.
    double ToDouble() const { return static_cast<double>(raw_) / 10'000; }

    Currency Rounded(int decimals = 2) const { return FromScaled(ToScaled(decimals), decimals); }
    Currency Abs() const { return IsNegative() ? -*this : *this; }
    // This amount times numerator / denominator, rounded once, to ten-thousandths.
    Currency MulDiv(qint64 numerator, qint64 denominator) const;
    // The same, rounded once to `decimals` places (four at most): 12.344,95 / 1.000 to two is 12,34, where rounding to
    // ten-thousandths first, 12,3450, and then to cents would give 12,35.
    Currency MulDiv(qint64 numerator, qint64 denominator, int decimals) const;
    // part / whole times 100, rounded once from the exact ratio to `decimals` places (four at most): 4.854,94 of
    // 4.974,07 is 97,60, where 97,6050 rounded again would be 97,61. The whole must not be zero.
    static Currency Percentage(Currency part, Currency whole, int decimals = 2);
    // `percentage` per cent of this amount, rounded once to `decimals` places (four at most): 12,35 % of 1.000.007,00
    // is 123.500,86.
    Currency Share(Currency percentage, int decimals = 2) const {
        return MulDiv(percentage.raw_, 100 * 10'000, decimals);
    }

    constexpr bool IsZero() const { return raw_ == 0; }
    constexpr bool IsPositive() const { return raw_ > 0; }
    constexpr bool IsNegative() const { return raw_ < 0; }

    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency operator-() const { return Currency() - *this; }
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency amount, std::integral auto factor) { return amount.MulDiv(factor, 1); }
    // A price times a quantity.
    friend Currency operator*(Currency a, Currency b) { return a.MulDiv(b.raw_, 10'000); }
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    qint64 raw_ = 0;
};

// 1234.56_brl is read digit by digit, not through a double.
Currency operator""_brl(const char* literal);

// Writes 1.234,5600, for test output.
std::ostream& operator<<(std::ostream& stream, Currency amount);

// The total of one amount over rows: Sum(notas, &Nota::valor).
template <typename Rows, typename AmountOf>
Currency Sum(const Rows& rows, AmountOf amountOf) {
    Currency total;
    for (const auto& row : rows)
        total += std::invoke(amountOf, row);
    return total;
}
