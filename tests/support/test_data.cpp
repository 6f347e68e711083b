#include "tests/support/test_data.h"

#include <QDir>

namespace test {
namespace {

// Beside the source tree or beside one of its ancestors; empty when there is none.
QString Folder() {
    QDir folder(SICOM_SOURCE_DIR);
    while (folder.cdUp()) {
        if (folder.exists("shared/testdata"))
            return folder.filePath("shared/testdata");
    }
    return {};
}

} // namespace

bool HasTestData() {
    return !Folder().isEmpty();
}

QString TestData(const QString& relativePath) {
    return QDir(Folder()).filePath(relativePath);
}

} // namespace test
