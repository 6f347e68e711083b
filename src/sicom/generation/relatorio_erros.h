// The printed error log of a run.
#pragma once

#include <QString>

class TDM;

namespace sicom {

class LogErros;

// `entidade` and `mes` are printed as they stand.
void PrintRelatorioErros(TDM& dm, const LogErros& log, const QString& entidade, const QString& mes);

} // namespace sicom
