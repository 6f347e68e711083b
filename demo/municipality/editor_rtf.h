// The rich text of a note as the suite's editor stores it in DOCUMENTOS_RTF.
#pragma once

#include <QString>
#include <QStringList>

namespace demo {

// "Nota 1 - " and the title in bold, then each paragraph. The editor writes what is not ASCII as its Windows-1252 code.
QString NotaDoEditor(const QString& titulo, const QStringList& paragrafos);

} // namespace demo
