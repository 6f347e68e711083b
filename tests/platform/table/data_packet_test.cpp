#include "platform/table/data_packet.h"

#include "platform/files/file_io.h"
#include "tests/support/raises.h"
#include "tests/support/test_data.h"

namespace {

QByteArray Packet(const QByteArray& fields, const QByteArray& rows) {
    return R"(<DATAPACKET Version="2.0"><METADATA><FIELDS>)" + fields + "</FIELDS><PARAMS/></METADATA><ROWDATA>" +
           rows + "</ROWDATA></DATAPACKET>";
}

Value ReadOne(const QByteArray& declaration, const QByteArray& text) {
    return ReadDataPacket(Packet("<FIELD attrname='A' " + declaration + "/>", "<ROW A='" + text + "'/>"))[0][0];
}

void ExpectSurvivesWriting(const Table& table) {
    const Table reread = ReadDataPacket(WriteDataPacket(table));
    EXPECT_TRUE(std::ranges::equal(reread.Fields(), table.Fields()));
    EXPECT_TRUE(std::ranges::equal(reread, table));
}

class DataPacketSampleTest : public testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_TEST_DATA(); }

    static QByteArray Bytes(const QString& name) { return ReadWholeFile(test::TestData("datapacket/" + name)); }
    static Table Read(const QString& name) { return ReadDataPacket(Bytes(name), name); }
};

TEST_F(DataPacketSampleTest, EverySampleOpensAndSurvivesWriting) {
    const QStringList lines = QString(Bytes("expected.tsv")).split('\n', Qt::SkipEmptyParts).mid(1);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QStringList expected = line.split('\t');
        const Table table = Read(expected[0]);
        EXPECT_EQ(table.Fields().Count(), expected[1].toInt());
        EXPECT_EQ(table.RowCount(), expected[2].toInt());
        ExpectSurvivesWriting(table);
    }
}

TEST_F(DataPacketSampleTest, ReadsEncodingsHistoryAndChildTables) {
    const Table cities = Read("cities-cp1252.xml");
    EXPECT_TRUE(cities.Locate({{"City", "São Paulo"}}));
    EXPECT_TRUE(cities.Locate({{"City", "Fanling–Sheung Shui"}}));

    const Table chapters = Read("chapters-change-log.xml");
    EXPECT_EQ(chapters.Find({{"Chapter", 8}})->Text("PatternGroup"), "Concurrency");
    EXPECT_EQ((*chapters.Find({{"Chapter", 1}}))["PatternGroup"], Value());
    EXPECT_EQ((*chapters.Find({{"Chapter", 10}}))["PatternGroup"], "");

    std::vector<int> order;
    for (const Row& chapter : chapters)
        order.push_back(chapter.Int("Chapter"));
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

    const Table lines = ReadDataPacket(Read("transaction-nested.xml")[0].Bytes("ClientDataSet2"));
    ASSERT_EQ(lines.RowCount(), 3);
    EXPECT_EQ(lines[2].Text("transactionLineNumber"), "String");
}

TEST(DataPacketTest, ReadsEverySpellingOfAValue) {
    const struct {
        QByteArray declaration;
        QByteArray text;
        Value expected;
    } cases[] = {
        {"fieldtype='r8' SUBTYPE='Money'", "9471,950000000001", 9471.95_brl},
        {"fieldtype='r8' SUBTYPE='Money'", "-1,4210854715202E-14", 0_brl},
        {"fieldtype='fixed' WIDTH='18' DECIMALS='2'", "92233720368547.75", 92233720368547.75_brl},
        {"fieldtype='fixedFMT' WIDTH='18' DECIMALS='6'", "0.123456", 0.123456},
        {"fieldtype='r8'", "-0,5", -0.5},
        {"fieldtype='i8'", "9007199254740993", 9007199254740993},
        {"fieldtype='i4'", "", Value()},
        {"fieldtype='boolean'", "FALSE", false},
        {"fieldtype='date'", "19930101", QDate(1993, 1, 1)},
        {"fieldtype='dateTime'", "19880701", QDateTime({1988, 7, 1}, {0, 0}, Qt::UTC)},
        {"fieldtype='SQLdateTime'", "19950202T01:05:03040", QDateTime({1995, 2, 2}, {1, 5, 3, 40}, Qt::UTC)},
        {"fieldtype='bin.hex' SUBTYPE='Text'", "a&#013;&#010;&lt;\xE7&#000;", QString::fromUtf16(u"a\r\n<ç\0", 6)},
        {"fieldtype='bin.hex' SUBTYPE='Graphics'", "Qk0=", QByteArray("BM")},
    };
    for (const auto& [declaration, text, expected] : cases) {
        const Value value = ReadOne(declaration, text);
        EXPECT_EQ(value, expected) << text.toStdString();
        EXPECT_EQ(value.GetType(), expected.GetType()) << text.toStdString();
    }
}

TEST(DataPacketTest, DeletedRowsStayOut) {
    const Table table =
        ReadDataPacket(Packet("<FIELD attrname='A' fieldtype='i4'><PARAM Name='x'/></FIELD>",
                              "<ROW RowState='2' A='1'/><ROW RowState='14' A='2'/><ROW RowState='8' A='3'/>"));
    ASSERT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table[0][0], 3);
}

TEST(DataPacketTest, AnEditedRowStandsWhereItsFirstVersionStood) {
    const QByteArray rows = "<ROW RowState='4' A='1'/><ROW RowState='5' A='2'/><ROW RowState='4' A='3'/>"
                            "<ROW RowState='13' A='20'/><ROW RowState='12' A='200'/>";
    const auto order = [&](const QByteArray& log) {
        const Table table = ReadDataPacket(R"(<DATAPACKET Version="2.0"><METADATA><FIELDS>)"
                                           "<FIELD attrname='A' fieldtype='i4'/></FIELDS><PARAMS CHANGE_LOG='" +
                                           log + "'/></METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>");
        std::vector<int> values;
        for (const Row& row : table)
            values.push_back(row.Int("A"));
        return values;
    };
    EXPECT_THAT(order("1 0 4 2 0 4 3 0 4 4 2 8 5 4 8"), testing::ElementsAre(1, 200, 3));
    // A log that does not make sense leaves the rows in the order of the file.
    for (const QByteArray log : {"", "1 0 4 2", "1 0 4 5 x 8", "2 5 8"})
        EXPECT_THAT(order(log), testing::ElementsAre(1, 3, 200)) << log.toStdString();
}

TEST(DataPacketTest, WritesWhatOtherProgramsExpect) {
    Table table({{"Nome", FieldType::Text, 20}, {"Cód. TCE", FieldType::Integer}, {"VALOR", FieldType::Money}});
    table.AppendValues({"A & \"Ç\"\x0C", Value(), -1234.5_brl});
    EXPECT_EQ(WriteDataPacket(table).toStdString(),
              R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>  )" +
                  Packet(R"(<FIELD attrname="Nome" fieldtype="string" WIDTH="20"/>)"
                         R"(<FIELD fieldname="Cód. TCE" attrname="FIELD_2" fieldtype="i4"/>)"
                         R"(<FIELD attrname="VALOR" fieldtype="r8" SUBTYPE="Money"/>)",
                         R"(<ROW Nome="A &amp; &quot;Ç&quot;&#012;" VALOR="-1234.5"/>)")
                      .toStdString());
}

TEST(DataPacketTest, EveryTypeSurvivesWriting) {
    using enum FieldType;
    Table table({{"RowState", Integer},
                 {"NOTA", Memo},
                 {"M", Money},
                 {"R", Real},
                 {"B", Boolean},
                 {"D", Date},
                 {"DT", DateTime},
                 {"LOGO", Blob}});
    table.AppendValues({2, " a\r\n\tb &#001; \x01 ☺ ", 12345678901234.5678_brl, 1.0 / 3, true, QDate(2020, 2, 29),
                        QDateTime({2018, 11, 4}, {0, 30, 1, 2}, Qt::UTC), QByteArray("\0\xFF", 2)});
    table.AppendValues({9007199254740993, "", 0, 1e-9, false, Value(), Value(), QByteArray("")});
    table.Append();
    ExpectSurvivesWriting(table);
}

TEST(DataPacketTest, RefusesWhatIsNotOneWholePacket) {
    const QByteArray whole = Packet("<FIELD attrname='A' fieldtype='i4'/>", "<ROW A='1'/><ROW A='2'/>");
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_THAT([&] { ReadDataPacket(whole.left(size), "BG_XML_01.XML"); }, test::Raises("\"BG_XML_01.XML\""))
            << size;
    for (const QByteArray& other :
         {QByteArray("texto"), QByteArray("<lrf/>"), QByteArray("<DATAPACKET/>"), whole + whole})
        EXPECT_THAT([&] { ReadDataPacket(other); }, test::Raises("não é uma tabela"));

    EXPECT_THAT([&] { ReadOne("fieldtype='r8' SUBTYPE='Money'", "1.234,56"); }, test::Raises("valor inválido"));
    EXPECT_THAT([&] { ReadOne("fieldtype='date'", "20200230"); }, test::Raises("valor inválido"));
    EXPECT_THAT([&] { ReadOne("fieldtype='struct'", ""); }, test::Raises("tipo desconhecido"));
}

} // namespace
