// Makes the suite folders that tests copy. The build runs it whenever it has been linked again.

#include "demo/generator.h"
#include "platform/base/error.h"
#include "platform/base/progress.h"
#include "platform/files/file_io.h"
#include "tests/support/templates.h"

#include <QCryptographicHash>
#include <QDir>

#include <iostream>

namespace {

void MakeTemplates() {
    Progress silent;
    demo::SuiteFolder::Create(test::TemplatePath(test::Books::Bare));
    demo::MakeSuite(test::TemplatePath(test::Books::Empty), {.movements = false}, silent);
    demo::MakeSuite(test::TemplatePath(test::Books::Small), {}, silent);
    demo::MakeSuite(test::TemplatePath(test::Books::SmallCoarse), {.schema = demo::Schema::Coarse}, silent);
}

// Most changes to the libraries link this program again without changing it, and so without changing the books.
void MakeTemplatesIfStale() {
    const QByteArray program = ReadWholeFile(QCoreApplication::applicationFilePath());
    const QByteArray digest = QCryptographicHash::hash(program, QCryptographicHash::Sha1).toHex();
    const QString stamp = test::TemplatesFolder() + "/made-by";
    if (!QFile::exists(stamp) || ReadWholeFile(stamp) != digest) {
        QDir(test::TemplatesFolder()).removeRecursively();
        MakeTemplates();
    }
    WriteFileSafely(stamp, digest);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        MakeTemplatesIfStale();
        return EXIT_SUCCESS;
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
