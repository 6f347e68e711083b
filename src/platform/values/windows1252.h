// Windows-1252, the encoding of the suite's database and files and of the court's TXT files.
#pragma once

#include <QByteArray>
#include <QString>

QString FromWindows1252(QByteArrayView bytes);

// One byte for each QChar, so that a text's length is its width in a file. What the code page lacks becomes "?".
QByteArray ToWindows1252(QStringView text);
