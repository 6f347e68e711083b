#include "platform/files/spreadsheet/workbook.h"

#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/files/spreadsheet/xls_reader.h"
#include "platform/files/spreadsheet/xlsx_reader.h"

#include <QDir>

std::vector<Worksheet> ReadWorkbook(const QString& path) {
    const bool isArchive = ReadWholeFile(path).startsWith("PK");
    try {
        std::vector<Worksheet> sheets = isArchive ? ReadXlsx(path) : ReadXls(path);
        if (sheets.empty())
            throw Error("O arquivo não contém planilhas.");
        return sheets;
    } catch (const Error& error) {
        throw Error(
            QString("Não foi possível ler a planilha \"%1\". %2").arg(QDir::toNativeSeparators(path), error.Message()));
    }
}
