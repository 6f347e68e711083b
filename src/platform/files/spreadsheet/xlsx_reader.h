// The .xlsx half of ReadWorkbook: an archive of XML parts. A formula reads as its stored result.
#pragma once

#include "platform/files/spreadsheet/workbook.h"

std::vector<Worksheet> ReadXlsx(const QString& path);
