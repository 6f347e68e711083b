// The binary .xls half of ReadWorkbook. FreeXL yields no results of formulas and opens no sheet that has a chart.
#pragma once

#include "platform/files/spreadsheet/workbook.h"

// The program, beside this one, that tries an .xls file before this process reads it.
inline constexpr char kXlsTrialProgram[] = "sicom-xls";

std::vector<Worksheet> ReadXls(const QString& path);

// Reads in this process, which a damaged file can end; ReadXls runs it in the trial program first.
std::vector<Worksheet> ReadXlsHere(const QString& path);
