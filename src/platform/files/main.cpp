// The reader of .xls files for ReadXls: reads the file it is given and sends its sheets, or why it refused them, on
// its standard output. Only a file that the reading library dies on ends it otherwise than normally.

#include "platform/files/spreadsheet/xls_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
#ifdef Q_OS_WIN
    // The sheets go as bytes, which a text-mode output would alter.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    QFile out;
    if (arguments.size() != 2 || !out.open(stdout, QIODevice::WriteOnly))
        return EXIT_FAILURE;
    SendXls(arguments[1], out);
    return out.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
