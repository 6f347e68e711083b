// Numbers written into the printed labels of the annexes after a mask such as "###.###.###.##0,00".
#pragma once

#include "platform/values/currency.h"

#include <QString>

// As many decimals as the mask has characters after its first ",", halves rounded away from zero. The digits fill the
// mask from the right with a "." wherever it has one, and blanks fill what is left: with the mask above, 1234,5 is
// "1.234,50" after ten blanks. A minus sign that would stand before a "." takes its place.
QString FormataMascara(const QString& mascara, Currency valor);
QString FormataMascara(const QString& mascara, double valor);
