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

// Registers an action of the plan, "12.365.0003.2990", with its project or activity and its programme, and gives its
// functional code with the action "0000" after it.
QString InsereAcao(Books& books, const QString& funcional, const QString& nome);

} // namespace demo
