#include "core/util/rounding.h"

#include "platform/values/scaled.h"

#include <cmath>

double Arredonda(double valor, int casas) {
    return static_cast<double>(ScaleDouble(valor, casas)) / std::pow(10.0, casas);
}
