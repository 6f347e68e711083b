// The check digits of taxpayer numbers.
#pragma once

#include <QStringView>

// Punctuation is ignored, and so is any digit after the eleventh.
bool ValidaCPF(QStringView cpf);

// Wants the fourteen bare digits: a punctuated number is refused.
bool ValidaCNPJ(QStringView cnpj);
