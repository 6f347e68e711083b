// Checked arithmetic on decimals held as integers, shared by Currency and by the database's NUMERIC columns.
#pragma once

#include "platform/base/error.h"

#include <QtGlobal>

// A result beyond what 64 bits hold. Who computes it can tell where, line by line from the innermost place out.
class NumericOverflow : public Error {
public:
    NumericOverflow() : Error("Valor numérico fora dos limites.") {}

    // The same failure, told to have happened at `where`: "Anexo 2, linha 14".
    NumericOverflow At(const QString& where) const { return NumericOverflow(Message() + '\n' + where); }

private:
    explicit NumericOverflow(const QString& message) : Error(message) {}
};

// The same number with another count of decimals: Rescale(12345, 3, 2) is 1235. Halves round away from zero, and a
// result beyond 64 bits raises.
qint64 Rescale(qint64 digits, int fromDecimals, int toDecimals);

// The digits of `value` with that many decimals. It rounds the decimal that the double stands for, so 1.005 with two
// decimals is 101, although the nearest double lies just below 1.005.
qint64 ScaleDouble(double value, int decimals);

// value * numerator / denominator without overflow in between, rounded like Rescale. Division by zero raises.
qint64 MulDiv(qint64 value, qint64 numerator, qint64 denominator);

qint64 CheckedAdd(qint64 a, qint64 b);
qint64 CheckedSubtract(qint64 a, qint64 b);
