// Months by number and by name.
#pragma once

#include <QString>

// The month's last day, 28 to 31. The ledger's opening (0) and closing periods (13 to 15) give 31.
int UltimoDiaMes(int mes, int ano);

// "Janeiro" to "Dezembro", as the annexes print them (March is "Marco"); empty outside 1 to 12.
QString NomeMes(int mes);

// 1 to 12 for a month's name or abbreviation, by its first three letters in any case; otherwise 0.
int NumeroMes(QStringView nome);
