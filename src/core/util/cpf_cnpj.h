// The check digits of taxpayer numbers, and their printed form.
#pragma once

#include <QString>
#include <QStringView>

// Punctuation is ignored; the digits must be eleven, as the court's files take them.
bool ValidaCPF(QStringView cpf);

// Wants the fourteen bare digits: a punctuated number is refused.
bool ValidaCNPJ(QStringView cnpj);

// How prints show a taxpayer number: eleven bare digits as "999.999.999-99", fourteen as "99.999.999/9999-99", each
// without the blanks around it; any other text, punctuated ones included, as it is.
QString FormataCpfCnpj(const QString& documento);
