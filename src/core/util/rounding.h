// Rounding to a number of decimals, halves away from zero.
#pragma once

#include "platform/values/currency.h"

inline Currency Arredonda(Currency valor, int casas) {
    return valor.Rounded(casas);
}

// For ratios and quantities. It rounds the decimal that the double stands for: 1.005 gives 1.01.
double Arredonda(double valor, int casas);
