// The files of a folder by name, to compare one delivery with another.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace test {

// A file left behind by an interrupted write may be hidden; a delivery compared with another has none.
enum class Ocultos { Ignorados, Incluidos };

// Names are relative to the folder, those of subfolders included. An archive stands for its entries, as
// "TCEMS_MENSAL_1_03.zip/IDE.TXT", since its own bytes hold the time they were written.
std::map<QString, QByteArray> ArquivosDaPasta(const QString& pasta, Ocultos ocultos = Ocultos::Ignorados);

} // namespace test
