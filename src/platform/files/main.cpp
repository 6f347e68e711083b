// The trial program of ReadXls: reads the .xls file it is given and ends normally, whether the file opened or was
// refused. Only a file that the reading library dies on ends it otherwise.

#include "platform/base/error.h"
#include "platform/files/spreadsheet/xls_reader.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return EXIT_FAILURE;
    try {
        ReadXlsHere(arguments[1]);
    } catch (const Error&) {
    }
    return EXIT_SUCCESS;
}
