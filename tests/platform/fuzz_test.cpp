// Each reader of outside files on damaged copies of real samples: it reads them, or says in Portuguese what is wrong.
// `SICOM_FUZZ_SECONDS=300 platform_tests --gtest_filter='Fuzz*'` tries each for five minutes (see mutation.h).

#include "platform/files/file_io.h"
#include "platform/files/rich_text.h"
#include "platform/files/spreadsheet/workbook.h"
#include "platform/report/report.h"
#include "platform/table/data_packet.h"
#include "tests/support/mutation.h"
#include "tests/support/raises.h"
#include "tests/support/test_data.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <zip.h>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::vector<QByteArray> Samples(const QString& folder, const QString& pattern) {
    std::vector<QByteArray> samples;
    if (test::HasTestData()) {
        for (const QString& name : QDir(test::TestData(folder)).entryList({pattern}, QDir::Files))
            samples.push_back(ReadWholeFile(test::TestData(folder + "/" + name)));
    }
    return samples;
}

TEST(Fuzz, DataPackets) {
    std::vector<QByteArray> samples = Samples("datapacket", "*.xml");
    samples.push_back(R"(<DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="A" fieldtype="bin.hex" )"
                      R"(SUBTYPE="Text"/><FIELD attrname="B" fieldtype="fixed" DECIMALS="2" WIDTH="15"/><FIELD )"
                      R"(attrname="C" fieldtype="date"/></FIELDS><PARAMS CHANGE_LOG="1 0 4 2 1 8"/></METADATA>)"
                      R"(<ROWDATA><ROW RowState="4" A="x&#13;&#10;y" B="-12.34" C="20200229"/><ROW RowState="8" )"
                      R"(A="&amp;&lt;" B="1e3" C="20201231"/></ROWDATA></DATAPACKET>)");
    test::Fuzz("datapacket", samples,
               {"<ROW ", "/>", "RowState=\"", "fieldtype=\"", "&#", "&amp;", "<![CDATA[", "CHANGE_LOG=\"", "\"8\""},
               [](const QByteArray& bytes) { ReadDataPacket(bytes, "pacote"); });
}

TEST(Fuzz, RichText) {
    const std::vector<QByteArray> samples{
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\viewkind4\uc1\pard)"
        R"(\qj\f0\fs20 A\'e7\'e3o \b negrito\b0 {\i it\'e1lico} \u8364? \ul sub\ulnone\par\trowd\cellx100 a\cell)"
        R"( b\cell\row{\pict\pngblip\bin4 abcd}\line fim\tab x\par})",
        R"({\rtf1{\*\generator x;}{\uc2\u231\'3f\'3f}a\u-1279 ?\plain\qc\fs24 c\par\pard\qr d})"};
    test::Fuzz("rtf", samples, {"{", "}", "\\", "\\bin", "\\u", "\\'", "\\uc", "\\par", "\\*", "\\pict", "\\fs"},
               [](const QByteArray& bytes) { ReadRichText(QString::fromLatin1(bytes)); });
}

TEST(Fuzz, Layouts) {
    test::Fuzz("layout", test::RepositoryFiles("src", "*.layout"),
               {"\n", "    ", "|", "[", "]", "{", "}", "=", "se ", "bloco ", "tabela ", "$", "#"},
               [](const QByteArray& bytes) { report::ParseLayout(QString::fromUtf8(bytes), "fuzz.layout"); });
}

// The bytes of an .xls as they come; an .xlsx is an archive whose checks would refuse most damage, so one of its
// parts is damaged and the archive made anew.
TEST(Fuzz, Workbooks) {
    SKIP_WITHOUT_TEST_DATA();
    const QTemporaryDir folder;
    const QString path = folder.filePath("planilha");
    test::Fuzz("xls", Samples("spreadsheets", "*.xls"), {QByteArray("\x09\x08", 2), QByteArray("\xfc\x00", 2)},
               [&](const QByteArray& bytes) {
                   Write(path, bytes);
                   ReadWorkbook(path);
               });

    for (const QString& name : QDir(test::TestData("spreadsheets")).entryList({"*.xlsx"}, QDir::Files)) {
        const QString sample = test::TestData("spreadsheets/" + name);
        int error = 0;
        zip* archive = zip_open(QFile::encodeName(sample).constData(), ZIP_RDONLY, &error);
        ASSERT_NE(archive, nullptr);
        const zip_int64_t parts = zip_get_num_entries(archive, 0);
        zip_close(archive);
        for (zip_int64_t part = 0; part < parts; ++part) {
            const QByteArray whole = ReadWholeFile(sample);
            archive = zip_open(QFile::encodeName(sample).constData(), ZIP_RDONLY, &error);
            zip_file_t* file = zip_fopen_index(archive, part, 0);
            zip_stat_t stat;
            zip_stat_index(archive, part, 0, &stat);
            QByteArray contents(static_cast<qsizetype>(stat.size), '\0');
            zip_fread(file, contents.data(), stat.size);
            zip_fclose(file);
            const QString partName = QString::fromUtf8(zip_get_name(archive, part, 0));
            zip_close(archive);
            if (!partName.contains(QRegularExpression("^xl/(workbook|styles|sharedStrings|worksheets/sheet1)\\.xml$")))
                continue;
            test::Fuzz("xlsx " + partName, {contents}, {"<c ", "<v>", "</v>", " t=\"s\"", " r=\"", " s=\"", "<si>"},
                       [&](const QByteArray& bytes) {
                           Write(path, whole);
                           zip* damaged = zip_open(QFile::encodeName(path).constData(), 0, &error);
                           zip_source_t* source = zip_source_buffer(damaged, bytes.constData(), bytes.size(), 0);
                           zip_file_replace(damaged, part, source, 0);
                           zip_close(damaged);
                           ReadWorkbook(path);
                       });
        }
    }
}

} // namespace
