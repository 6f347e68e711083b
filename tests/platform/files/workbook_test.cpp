#include "platform/files/spreadsheet/workbook.h"

#include "platform/files/file_io.h"
#include "platform/files/spreadsheet/xls_reader.h"
#include "platform/files/zip.h"
#include "tests/support/raises.h"
#include "tests/support/test_data.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

class WorkbookSampleTest : public testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_TEST_DATA(); }

    static std::vector<Worksheet> Read(const QString& name) {
        return ReadWorkbook(test::TestData("spreadsheets/" + name));
    }
};

TEST_F(WorkbookSampleTest, XlsxCellsKeepTheirTypesAndTabsTheirOrder) {
    const std::vector<Worksheet> sheets = Read("mixed-cells.xlsx");
    ASSERT_EQ(sheets.size(), 6U);
    EXPECT_EQ(sheets[1].Name(), "Sheet1");
    const std::vector<Value> expected{1, 1.5, "ab", false, "test", QDate(2016, 10, 20), Value()};
    for (int row = 1; const Value& value : expected)
        EXPECT_EQ(sheets[0].Cell(row++, 1), value);
    EXPECT_EQ(sheets[0].RowCount(), 6);
    EXPECT_EQ(sheets[2].Cell(3, 2), "c");
    EXPECT_EQ(sheets[5].Cell(8, 1), "àâéêèçöïî«»");

    const Worksheet dates = Read("dates.xlsx").front();
    EXPECT_EQ(dates.Cell(2, 1).Text(), "02/01/2021");
    EXPECT_EQ(dates.Cell(2, 2).Text(), "16");
}

TEST_F(WorkbookSampleTest, ReadsXls) {
    const Worksheet strings = Read("long-strings-continue.xls").front();
    EXPECT_EQ(strings.RowCount(), 136);
    EXPECT_EQ(strings.Cell(136, 1), "New CONTINUE block");
    for (int row = 1; row <= 134; ++row)
        EXPECT_TRUE(strings.Cell(row, 1).Text().endsWith(QString("at the end %1").arg(row, 4, 10, QChar('0')))) << row;

    const Worksheet merged = Read("merged-cells.xls").front();
    EXPECT_EQ(merged.Cell(1, 3), "Not Merged");
    EXPECT_EQ(merged.Cell(1, 2), Value());
}

TEST_F(WorkbookSampleTest, AnXlsWithAChartIsRefusedWithAWayOut) {
    EXPECT_THAT([&] { Read("number-formats.xls"); }, test::Raises("salve-o como .xlsx"));
}

TEST_F(WorkbookSampleTest, TruncatedFilesAreRefused) {
    const QTemporaryDir folder;
    for (const QString name : {"mixed-cells.xlsx", "long-strings-continue.xls"}) {
        const QByteArray whole = ReadWholeFile(test::TestData("spreadsheets/" + name));
        // The very end of an .xls holds only the document's properties.
        for (qsizetype size = 0; size < whole.size() * 9 / 10; size += 701) {
            WriteFileSafely(folder.filePath(name), whole.left(size));
            EXPECT_THAT([&] { ReadWorkbook(folder.filePath(name)); }, test::Raises(qPrintable(name))) << size;
        }
    }
}

// Damage that the library that reads .xls files dies on: a stretch of the string table shifted by five bytes.
TEST_F(WorkbookSampleTest, AnXlsThatWouldCrashTheReaderIsRefused) {
    QByteArray damaged = ReadWholeFile(test::TestData("spreadsheets/long-strings-continue.xls"));
    damaged.replace(19297, 6, "'");
    damaged.insert(19449, "xxxxx");
    const QTemporaryDir folder;
    const QString path = folder.filePath("receitas.xls");
    WriteFileSafely(path, damaged);
    EXPECT_THAT([&] { ReadWorkbook(path); }, test::Raises("danificado"));
}

TEST(WorkbookTest, ReadsInlineAndRichTextWhateverTheFileIsCalled) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("receitas.xls");
    for (const bool inlineStrings : {false, true}) {
        lxw_workbook_options options{.constant_memory = inlineStrings};
        lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        lxw_worksheet* written = workbook_add_worksheet(book, "Receitas");
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        format_set_num_format(bold, "[Red]0.00 \"dias\"");
        char first[] = "Receitas ";
        char second[] = "Correntes";
        lxw_rich_string_tuple runs[] = {{nullptr, first}, {bold, second}};
        lxw_rich_string_tuple* richText[] = {&runs[0], &runs[1], nullptr};
        worksheet_write_rich_string(written, 0, 1, richText, nullptr);
        worksheet_write_string(written, 0, 2, "Não\x01", nullptr);
        worksheet_write_number(written, 4, 27, 11120111, bold);
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

        const Worksheet sheet = ReadWorkbook(path).front();
        EXPECT_EQ(sheet.Cell(1, 2), "Receitas Correntes");
        EXPECT_EQ(sheet.Cell(1, 3), "Não\x01");
        EXPECT_EQ(sheet.Cell(5, 28).Text(), "11120111");
    }
}

TEST(WorkbookTest, OtherFilesAreRefused) {
    const QTemporaryDir folder;
    WriteFileSafely(folder.filePath("texto.xls"), "1|2|3");
    WriteZip(folder.filePath("pacote.xlsx"), {folder.filePath("texto.xls")});
    EXPECT_THAT([&] { ReadWorkbook(folder.filePath("texto.xls")); }, test::Raises("não é do Excel"));
    EXPECT_THAT([&] { ReadWorkbook(folder.filePath("pacote.xlsx")); }, test::Raises("não é do Excel"));
    EXPECT_THAT([&] { ReadWorkbook(folder.filePath("falta.xls")); }, test::Raises("não existe"));
}

// A reader that never finishes is ended at its limit, and the file is said not to be read.
TEST(WorkbookTest, AReaderThatHangsIsEndedAndTheFileRefused) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("trava.xls");
    WriteFileSafely(path, "exec sleep 60\n");
    QElapsedTimer clock;
    clock.start();
    EXPECT_THAT([&] { ReadXls(path, {.program = "/bin/sh", .limit = std::chrono::milliseconds(300)}); },
                test::Raises("o arquivo não pôde ser lido"));
    EXPECT_LT(clock.elapsed(), 10'000);
}

} // namespace
