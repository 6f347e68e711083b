// The binary .xls half of ReadWorkbook. FreeXL yields no results of formulas and opens no sheet that has a chart.
#pragma once

#include "platform/files/spreadsheet/worksheet.h"

#include <chrono>
#include <vector>

class QIODevice;

// The program, beside this one, that reads .xls files for it.
inline constexpr char kXlsReaderProgram[] = "sicom-xls";

std::vector<Worksheet> ReadXls(const QString& path);

// What ReadXls runs, and how long it waits for it: a reader that has not finished by then is ended and the file
// refused as unreadable.
struct XlsReader {
    QString program;
    std::chrono::milliseconds limit{std::chrono::minutes(2)};
};
std::vector<Worksheet> ReadXls(const QString& path, const XlsReader& reader);

// The reader program's work: reads the file in this process, which a damaged file can end, and sends its sheets, or
// why it refused them, to `out` for ReadXls.
void SendXls(const QString& path, QIODevice& out);
