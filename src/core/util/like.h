// SQL's LIKE in memory, for classifying codes that were loaded once.
#pragma once

#include <QStringView>

// True when the whole text fits the pattern: "%" is any run of characters, "_" any one. Case counts.
bool Like(QStringView texto, QStringView padrao);
