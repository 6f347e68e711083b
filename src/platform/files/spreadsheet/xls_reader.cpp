#include "platform/files/spreadsheet/xls_reader.h"

#include "platform/base/error.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <freexl.h>

#include <memory>

namespace {

constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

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

// What the reader program sends back: each sheet's name and then its cells, and an end mark, or the reason that it
// could not read the file.
enum class Mark : quint8 { Sheet, Cell, Refused, End };

QDataStream& operator<<(QDataStream& out, Mark mark) {
    return out << static_cast<quint8>(mark);
}

// A cell of FreeXL's is a number, a text or a moment.
void WriteCell(QDataStream& out, int row, int column, const FreeXL_CellValue& cell) {
    const Value value = ValueOf(cell);
    if (value.IsNull())
        return;
    out << Mark::Cell << qint32(row) << qint32(column) << quint8(value.GetType());
    switch (value.GetType()) {
    case Value::Type::Real: out << value.Real(); break;
    case Value::Type::DateTime: out << value.DateTime(); break;
    default: out << value.Text();
    }
}

Value ReadCellValue(QDataStream& in) {
    quint8 type = 0;
    in >> type;
    switch (static_cast<Value::Type>(type)) {
    case Value::Type::Real: {
        double number = 0;
        in >> number;
        return number;
    }
    case Value::Type::DateTime: {
        QDateTime moment;
        in >> moment;
        return moment;
    }
    default: {
        QString text;
        in >> text;
        return text;
    }
    }
}

void WriteSheet(QDataStream& out, const void* book, unsigned short index) {
    const char* name = nullptr;
    unsigned rows = 0;
    unsigned short columns = 0;
    Check(freexl_get_worksheet_name(book, index, &name));
    Check(freexl_select_active_worksheet(book, index));
    Check(freexl_worksheet_dimensions(book, &rows, &columns));

    out << Mark::Sheet << QString::fromUtf8(name);
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell{};
            Check(freexl_get_cell_value(book, row, column, &cell));
            WriteCell(out, static_cast<int>(row) + 1, column + 1, cell);
        }
    }
}

void WriteBook(QDataStream& out, const QString& path) {
    const void* handle = nullptr;
    const int status = freexl_open(QFile::encodeName(path).constData(), &handle);
    const std::unique_ptr<const void, int (*)(const void*)> book(handle, freexl_close);
    // FreeXL reports success for some files that it gave up on, leaving no handle.
    Check(book ? status : FREEXL_NULL_HANDLE);
    if (Info(handle, FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
        throw Error("O arquivo está protegido por senha.");
    const unsigned count = Info(handle, FREEXL_BIFF_SHEET_COUNT);
    for (unsigned index = 0; index < count; ++index)
        WriteSheet(out, handle, static_cast<unsigned short>(index));
}

std::vector<Worksheet> ReadSent(const QByteArray& sent) {
    QDataStream in(sent);
    in.setVersion(kStreamVersion);
    std::vector<Worksheet> sheets;
    for (;;) {
        quint8 mark = 0;
        in >> mark;
        if (in.status() != QDataStream::Ok)
            Refuse();
        switch (static_cast<Mark>(mark)) {
        case Mark::Sheet: {
            QString name;
            in >> name;
            sheets.emplace_back(name);
            break;
        }
        case Mark::Cell: {
            qint32 row = 0;
            qint32 column = 0;
            in >> row >> column;
            Value value = ReadCellValue(in);
            if (sheets.empty() || in.status() != QDataStream::Ok)
                Refuse();
            sheets.back().SetCell(row, column, std::move(value));
            break;
        }
        case Mark::Refused: {
            QString reason;
            in >> reason;
            throw Error(reason);
        }
        case Mark::End: return sheets;
        default: Refuse();
        }
    }
}

} // namespace

// FreeXL dies on some damaged files, and would take the program with it: the reader program runs it and sends the
// sheets back, and its death tells such damage apart from a file that opens. A program started afresh, not a forked
// copy of this one, which would take along the locks that this program's other threads hold and could wait for them
// forever.
std::vector<Worksheet> ReadXls(const QString& path) {
    return ReadXls(path, {.program = QDir(QCoreApplication::applicationDirPath()).filePath(kXlsReaderProgram)});
}

std::vector<Worksheet> ReadXls(const QString& path, const XlsReader& reader) {
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(reader.program, {path});
    if (!process.waitForStarted(-1))
        throw Error("O leitor de arquivos .xls não pôde ser iniciado (" + QDir::toNativeSeparators(reader.program) +
                    "): " + process.errorString());
    process.closeWriteChannel();
    if (!process.waitForFinished(static_cast<int>(reader.limit.count())) && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
        throw Error("A leitura do arquivo demorou demais e foi interrompida: o arquivo não pôde ser lido.");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        Refuse();
    return ReadSent(process.readAllStandardOutput());
}

void SendXls(const QString& path, QIODevice& out) {
    QDataStream stream(&out);
    stream.setVersion(kStreamVersion);
    try {
        WriteBook(stream, path);
        stream << Mark::End;
    } catch (const Error& error) {
        stream << Mark::Refused << error.Message();
    }
}
