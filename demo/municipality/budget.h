// The budget law of each year.
#pragma once

#include "demo/year.h"

namespace demo {

struct Lei {
    QString numero;
    QDate data;
};

Lei LeiOrcamentaria(const Year& year);

// The monthly schedule of the forecast revenue (PREREC), made again from every forecast.
void ScheduleRevenue(Books& books);

// Registers an action of the plan under its functional code ("10.303.0004.2602") and gives the sheets' CFPRO.
QString RegisterAction(Books& books, const QString& functional, const QString& name);

// Whether a large municipality has the sheet's action once for each of its regions, instead of one larger action.
bool IsRegional(const FichaDespesa& ficha);

} // namespace demo
