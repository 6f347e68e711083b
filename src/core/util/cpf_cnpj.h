// The check digits of taxpayer numbers.
#pragma once

#include <QString>
#include <QStringView>

// Punctuation is ignored, and so is any digit after the eleventh.
bool ValidaCPF(QStringView cpf);

// Wants the fourteen bare digits: a punctuated number is refused.
bool ValidaCNPJ(QStringView cnpj);

// Fourteen bare digits as "99.999.999/9999-99"; any other text as it is.
QString FormataCNPJ(const QString& cnpj);
