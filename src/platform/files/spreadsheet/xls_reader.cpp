#include "platform/files/spreadsheet/xls_reader.h"

#include "platform/base/error.h"

#include <QFile>

#include <freexl.h>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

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

std::vector<Worksheet> ReadSheets(const QString& path) {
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

// FreeXL dies on some damaged files, taking the program with it. Where a process can be forked, a copy of the program
// reads the file first, and its death tells such damage apart from a file that opens.
bool ReadsSafely(const QString& path) {
#ifdef Q_OS_UNIX
    const pid_t child = fork();
    if (child == 0) {
        try {
            ReadSheets(path);
        } catch (...) {
        }
        _exit(0);
    }
    int status = 0;
    if (child < 0)
        return true;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return true;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
    Q_UNUSED(path);
    return true;
#endif
}

} // namespace

std::vector<Worksheet> ReadXls(const QString& path) {
    if (!ReadsSafely(path))
        Refuse();
    return ReadSheets(path);
}
