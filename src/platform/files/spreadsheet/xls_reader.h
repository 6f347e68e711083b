// The binary .xls half of ReadWorkbook. FreeXL yields no results of formulas and opens no sheet that has a chart.
#pragma once

#include "platform/files/spreadsheet/workbook.h"

std::vector<Worksheet> ReadXls(const QString& path);
