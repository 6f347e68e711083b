// The formula of a total line, as the court's tables write it.
#pragma once

#include "platform/values/currency.h"

#include <QString>

#include <functional>
#include <vector>

namespace statements {

// Each line's number is followed by its operator: "10+70-" is line 10 minus line 70, and "SOMA(81:83)" is "81+82+83+".
// A number that no operator follows is ignored.
class Formula {
public:
    // One amount for each value column.
    using Valores = std::vector<Currency>;

    explicit Formula(const QString& texto);

    // Applies the terms, left to right, to totals that start at zero, and rounds to `casas` decimals (cents unless
    // asked). A division by a line whose first column is zero gives zero in every column.
    Valores Avalia(size_t colunas, const std::function<Valores(int ordem)>& valoresDe, int casas = 2) const;

private:
    struct Termo {
        int ordem;
        QChar operador;
    };

    std::vector<Termo> termos_;
};

} // namespace statements
