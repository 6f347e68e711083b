// An amount written out in Portuguese words, as cheques and the cash term print it.
#pragma once

#include "platform/values/currency.h"

#include <QString>

// The unit and its hundredth, singular and plural.
struct Moeda {
    QString unidade = "real";
    QString unidades = "reais";
    QString fracao = "centavo";
    QString fracoes = "centavos";
};

// "mil, quinhentos e vinte e três reais e quarenta e cinco centavos", "um milhão de reais", "menos dez reais".
// Empty for zero and from a trillion on, as the suite's own routine: the term then prints empty parentheses.
// The amount is rounded to cents first.
QString ValorPorExtenso(Currency valor, const Moeda& moeda = {});
