// Numbers as the court's XML wants them: a decimal point and no grouping.
#pragma once

#include "platform/values/currency.h"

#include <QStringList>

#include <initializer_list>

namespace op_fr {

// Rounded to cents: "1234.50".
QString TextoValor(Currency valor);
// A share of the gross domestic product or of the net revenue: "0.1235".
QString TextoIndice(Currency indice);
// A value of the multi-year plan, which keeps a third decimal when it has one: "10.125", "10.50".
QString TextoMeta(Currency meta);

template <typename Valores = std::initializer_list<Currency>>
QStringList TextosValores(const Valores& valores) {
    QStringList textos;
    for (const Currency valor : valores)
        textos << TextoValor(valor);
    return textos;
}

// The values, then their sum.
template <typename Valores = std::initializer_list<Currency>>
QStringList TextosComTotal(const Valores& valores) {
    return TextosValores(valores) << TextoValor(Sum(valores, std::identity()));
}

// Both are rounded once, to two places, and are zero unless the base is positive.
Currency Percentual(Currency parte, Currency base);
Currency Razao(Currency valor, Currency base);

} // namespace op_fr
