// The budget law of each year.
#pragma once

#include "demo/year.h"

namespace demo {

struct Lei {
    QString numero;
    QDate data;
};

Lei LeiOrcamentaria(const Year& year);

// Whether a large municipality has the sheet's action once for each of its regions, instead of one larger action.
bool IsRegional(const FichaDespesa& ficha);

} // namespace demo
