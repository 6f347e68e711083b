#include "tests/support/suite.h"

#include <QProcess>

namespace {

using DemoProgram = test::BareBooksTest;
using BenchProgram = test::BareBooksTest;

// What the program wrote to the error stream; it must fail.
QString Complaint(const QStringList& arguments, const QString& name = "sicom-demo") {
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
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

TEST_F(BenchProgram, RefusesBadArgumentsAndAFolderWithoutBooks) {
    const QString suite = Folder().Path();
    for (const QStringList& arguments : std::vector<QStringList>{{},
                                                                 {suite},
                                                                 {suite, "nada"},
                                                                 {suite, "scan", "--fast"},
                                                                 {suite, "scan", "--entity", "x"},
                                                                 {suite, "scan", "--month", "16"},
                                                                 {suite, "scan", "other"},
                                                                 {suite, "--list", "other"}}) {
        EXPECT_THAT(Complaint(arguments, "sicom-bench"), test::HasText("Usage: sicom-bench"))
            << arguments.join(u' ').toStdString();
    }
    EXPECT_THAT(Complaint({Output(), "scan"}, "sicom-bench"), test::HasText("ZUVA.INI"));
}

} // namespace
