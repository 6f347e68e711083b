// Arithmetic on a line of amounts, column by column.
#pragma once

#include "platform/values/currency.h"

#include <array>

namespace op_fr {

template <size_t N>
std::array<Currency, N> Mais(std::array<Currency, N> a, const std::array<Currency, N>& b) {
    for (size_t coluna = 0; coluna < N; ++coluna)
        a[coluna] += b[coluna];
    return a;
}

template <size_t N>
std::array<Currency, N> Menos(std::array<Currency, N> a, const std::array<Currency, N>& b) {
    for (size_t coluna = 0; coluna < N; ++coluna)
        a[coluna] -= b[coluna];
    return a;
}

} // namespace op_fr
