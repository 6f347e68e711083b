// The program's version, for captions, footers and file headers.
#pragma once

#include <QString>

// "1.0.0.0"; after a text that is not blank, "SICOM 2020 (1.0.0.0)".
QString VersaoSistema(const QString& texto = {});

// "SICOM": the program's title, which captions its plain messages.
QString TituloDoPrograma();
