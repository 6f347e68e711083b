#include "tests/support/suite.h"

#include <QProcess>

namespace {

using DemoProgram = test::BareBooksTest;

// What it wrote to the error stream; it must fail.
QString Complaint(const QStringList& arguments) {
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/sicom-demo", arguments);
    EXPECT_TRUE(program.waitForFinished());
    EXPECT_NE(program.exitCode(), 0);
    return QString::fromUtf8(program.readAllStandardError());
}

TEST_F(DemoProgram, RefusesBadArgumentsAndAFolderInUse) {
    const QString folder = Output("books");
    for (const QStringList& arguments : std::vector<QStringList>{
             {}, {folder, "other"}, {folder, "--fast"}, {folder, "--size", "huge"}, {folder, "--seed", "x"}}) {
        EXPECT_THAT(Complaint(arguments), test::HasText("Usage: sicom-demo")) << arguments.join(u' ').toStdString();
    }
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_THAT(Complaint({Folder().Path()}), test::HasText("já contém bases de dados"));
}

} // namespace
