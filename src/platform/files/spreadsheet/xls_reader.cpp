#include "platform/files/spreadsheet/xls_reader.h"

#include "platform/base/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <freexl.h>

#include <memory>

namespace {

[[noreturn]] void Refuse() {
    throw Error("O arquivo está danificado, não é do Excel ou tem gráficos ou senha. "
                "Se ele abre no Excel, salve-o como .xlsx e tente de novo.");
}

void Check(int status) {
    if (status != FREEXL_OK)
        Refuse();
}

unsigned Info(const void* book, unsigned short what) {
    unsigned answer = 0;
    Check(freexl_get_info(book, what, &answer));
    return answer;
}

Value ValueOf(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_INT: return static_cast<double>(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return cell.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME: return cell.value.text_value;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        const QString text = cell.value.text_value; // 2020-12-31 23:59:00, or the date alone
        return QDateTime(QDate::fromString(text.left(10), Qt::ISODate), QTime::fromString(text.mid(11), Qt::ISODate),
                         Qt::UTC);
    }
    default: return {};
    }
}

Worksheet ReadSheet(const void* book, unsigned short index) {
    const char* name = nullptr;
    unsigned rows = 0;
    unsigned short columns = 0;
    Check(freexl_get_worksheet_name(book, index, &name));
    Check(freexl_select_active_worksheet(book, index));
    Check(freexl_worksheet_dimensions(book, &rows, &columns));

    Worksheet sheet(QString::fromUtf8(name));
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell{};
            Check(freexl_get_cell_value(book, row, column, &cell));
            sheet.SetCell(static_cast<int>(row) + 1, column + 1, ValueOf(cell));
        }
    }
    return sheet;
}

// FreeXL dies on some damaged files, taking the program with it. The trial program reads the file first, and its death
// tells such damage apart from a file that opens. A program started afresh, not a forked copy of this one: a copy takes
// along the locks that this program's other threads hold, and could wait for them forever.
bool ReadsSafely(const QString& path) {
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(kXlsTrialProgram);
    QProcess trial;
    trial.setStandardOutputFile(QProcess::nullDevice());
    trial.setStandardErrorFile(QProcess::nullDevice());
    trial.start(program, {path});
    if (!trial.waitForStarted(-1))
        throw Error("O leitor de arquivos .xls não pôde ser iniciado (" + QDir::toNativeSeparators(program) +
                    "): " + trial.errorString());
    trial.waitForFinished(-1);
    return trial.exitStatus() == QProcess::NormalExit && trial.exitCode() == 0;
}

} // namespace

std::vector<Worksheet> ReadXls(const QString& path) {
    if (!ReadsSafely(path))
        Refuse();
    return ReadXlsHere(path);
}

std::vector<Worksheet> ReadXlsHere(const QString& path) {
    const void* handle = nullptr;
    const int status = freexl_open(QFile::encodeName(path).constData(), &handle);
    const std::unique_ptr<const void, int (*)(const void*)> book(handle, freexl_close);
    // FreeXL reports success for some files that it gave up on, leaving no handle.
    Check(book ? status : FREEXL_NULL_HANDLE);
    if (Info(handle, FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
        throw Error("O arquivo está protegido por senha.");

    std::vector<Worksheet> sheets;
    const unsigned count = Info(handle, FREEXL_BIFF_SHEET_COUNT);
    for (unsigned index = 0; index < count; ++index)
        sheets.push_back(ReadSheet(handle, static_cast<unsigned short>(index)));
    return sheets;
}
