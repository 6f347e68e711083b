// The cell values of a spreadsheet file, .xls or .xlsx.
#pragma once

#include "platform/files/spreadsheet/worksheet.h"

#include <vector>

// The worksheets in the order of their tabs. The format is told by the contents, not by the file's name.
// Raises an Error that names the file when it cannot be read.
std::vector<Worksheet> ReadWorkbook(const QString& path);
