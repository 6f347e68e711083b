// Checked arithmetic on decimals held as integers, shared by Currency and by the database's NUMERIC columns.
#pragma once

#include <QtGlobal>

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
