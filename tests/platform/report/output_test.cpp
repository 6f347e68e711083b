// The files made from pages, read back by other programs' code.

#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/files/zip.h"
#include "platform/report/output/pdf.h"
#include "platform/report/output/spreadsheet.h"
#include "tests/platform/report/fixture.h"
#include "tests/support/scripted_progress.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class ReportOutput : public testing::Test {
protected:
    // Two pages in portrait and one in landscape.
    const report::Document document =
        Print(R"(
        data T
        columns 2 1 1
        header | Prestação de contas – página {page}
        footer | rodapé
        heads | Nome | Data | Valor
        detail height=100 | {NOME} | {Dia} | {VALOR}
        total | Total | << | {sum(VALOR)}
        summary
            section -
                page A4 landscape
                summary | fim
    )",
              Entries({{1, "", "=1+1", 1234.5_brl}, {1, "", "007", -0.01_brl}, {1, "", "Educação", 10_brl}}), {},
              {{"Dia", QDate(2020, 3, 5)}});
    QTemporaryDir folder;
    ScriptedProgress progress;
};

QString OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    // A reader that had to mend the file says so.
    EXPECT_THAT(process.readAllStandardError().toStdString(), IsEmpty()) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

TEST_F(ReportOutput, PdfIsSearchableWithItsFontsEmbedded) {
    const QString path = folder.filePath("a.pdf");
    report::WritePdf(document, path, progress);
    const QByteArray pdf = ReadWholeFile(path);
    EXPECT_THAT(pdf, HasText("pdfaid:part"));
    EXPECT_THAT(pdf, HasText("/FontFile2"));
    EXPECT_LT(pdf.size(), 60'000);

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(OutputOf("pdftotext", {"-layout", "-f", "2", "-l", "2", path, "-"}),
              "Prestação de contas – página 2 Nome Data Valor Educação 05/03/2020 10,00 Total 1.244,49 rodapé");
    // Name, type, encoding, then embedded, subset and with a map to Unicode.
    const auto subset = [](const char* font) {
        return testing::MatchesRegex(
            QString(".* [A-Z]{6}\\+%1 CID TrueType Identity-H yes yes yes .*").arg(font).toStdString());
    };
    EXPECT_THAT(OutputOf("pdffonts", {path}).toStdString(),
                testing::AllOf(subset("LiberationSans"), subset("LiberationSans-Bold")));
    const QString sizes = OutputOf("pdfinfo", {"-l", "3", path});
    EXPECT_THAT(sizes, HasText("Page 2 size: 595 x 842"));
    EXPECT_THAT(sizes, HasText("Page 3 size: 842 x 595"));
}

TEST_F(ReportOutput, SpreadsheetHoldsNumbersAndDatesOnce) {
    const QString path = folder.filePath("a.xlsx");
    report::WriteSpreadsheet(document, path, progress);
    const ZipReader workbook(path);

    QStringList texts;
    for (const auto& match :
         QRegularExpression("<t[^>]*>([^<]*)</t>").globalMatch(workbook.Read("xl/sharedStrings.xml")))
        texts << match.captured(1);
    QStringList cells;
    const QRegularExpression cell(R"re(<c r="(\w+)" s="\d+"( t="s")?><v>([^<]*)</v>)re");
    for (const auto& match : cell.globalMatch(workbook.Read("xl/worksheets/sheet1.xml")))
        cells << match.captured(1) +
                     (match.hasCaptured(2) ? " '" + texts.value(match.captured(3).toInt()) : " " + match.captured(3));

    EXPECT_THAT(cells, ElementsAre("A1 'Prestação de contas – página 1", "A2 'Nome", "B2 'Data", "C2 'Valor",
                                   "A3 '=1+1", "B3 43895", "C3 1234.5", "A4 '007", "B4 43895", "C4 -0.01",
                                   "A5 'Educação", "B5 43895", "C5 10", "A6 'Total", "C6 1244.49", "A7 'fim"));
    EXPECT_THAT(workbook.Read("xl/styles.xml"), HasText("#,##0.00;-#,##0.00"));
}

TEST_F(ReportOutput, EachFamilyKeepsItsTypefaceInPdfAndSpreadsheet) {
    const auto serif = Print(
        "style family=\"Times New Roman\"\ncolumns 1 1\nheader | [bold] Balanço\ndetail | Receita | [family=Arial] 10,00");
    const QString pdf = folder.filePath("serif.pdf");
    report::WritePdf(serif, pdf, progress);
    const QString xlsx = folder.filePath("serif.xlsx");
    report::WriteSpreadsheet(serif, xlsx, progress);

    QStringList names;
    for (const auto& match :
         QRegularExpression(R"re(<name val="([^"]*)"/>)re").globalMatch(ZipReader(xlsx).Read("xl/styles.xml")))
        names << match.captured(1);
    EXPECT_THAT(names, testing::IsSupersetOf({"Times New Roman", "Arial"}));

    if (QStandardPaths::findExecutable("pdffonts").isEmpty())
        GTEST_SKIP() << "pdffonts is not installed";
    QStringList fonts;
    for (const auto& match : QRegularExpression(R"([A-Z]{6}\+(\S+) CID TrueType Identity-H yes yes yes)")
                                 .globalMatch(OutputOf("pdffonts", {pdf})))
        fonts << match.captured(1);
    fonts.sort();
    EXPECT_THAT(fonts, ElementsAre("LiberationSans", "LiberationSerif", "LiberationSerif-Bold"));
}

TEST_F(ReportOutput, AFailedExportLeavesNoPartialFile) {
    for (const auto write : {report::WritePdf, report::WriteSpreadsheet}) {
        WriteFileSafely(folder.filePath("old"), "before");
        ScriptedProgress cancelling;
        cancelling.CancelAtStep(3);
        EXPECT_THROW(write(document, folder.filePath("old"), cancelling), Cancelled);
        EXPECT_THROW(write(document, folder.filePath("missing/new"), progress), Error);
        EXPECT_EQ(ReadWholeFile(folder.filePath("old")), "before");
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("old"));
    }
}

} // namespace
