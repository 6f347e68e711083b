#include "platform/files/spreadsheet/workbook.h"

#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/files/spreadsheet/xls_reader.h"
#include "platform/files/spreadsheet/xlsx_reader.h"

#include <QDir>

Value Worksheet::Cell(int row, int column) const {
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? Value() : found->second;
}

void Worksheet::SetCell(int row, int column, Value value) {
    if (!value.IsNull())
        cells_.insert_or_assign({row, column}, std::move(value));
}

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
