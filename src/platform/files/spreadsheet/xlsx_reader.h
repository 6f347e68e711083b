// The .xlsx half of ReadWorkbook: an archive of XML parts. A formula reads as its stored result.
#pragma once

#include "platform/files/spreadsheet/worksheet.h"

#include <vector>

std::vector<Worksheet> ReadXlsx(const QString& path);
