// Where lines and pages break.

#include "platform/base/error.h"
#include "platform/report/pagination/typesetter.h"
#include "tests/platform/report/fixture.h"
#include "tests/support/scripted_progress.h"

namespace {

using namespace test;
using testing::ElementsAre;

// A4 leaves 277 mm between the margins: five of these rows to a page.
const QString kFiveLines = "data T\nstyle height=55\n";

// One text to a page.
QStringList Pages(const report::Document& document) {
    QStringList pages;
    for (const report::Page& page : document.pages)
        pages << PageLines(page).join(u' ');
    return pages;
}

TEST(ReportPages, HeadsRepeatAndPagesAreCounted) {
    const auto document = Print(kFiveLines + R"(
header height=0 if page=1 | capa
footer height=0 if page>1 | {page}/{pages}:{NOME}
heads height=0 | H
style height=60
group G repeat | G{G}
detail | {NOME}
)",
                                EntriesInGroups({5, 3}));
    EXPECT_THAT(Pages(document), ElementsAre("capa H G1 n1 n2 n3", "H G1 n4 n5 2/3:n4", "H G2 n6 n7 n8 3/3:n6"));
}

TEST(ReportPages, GroupsBreakAsAsked) {
    const struct {
        const char* group;
        std::vector<int> sizes;
        QStringList pages;
    } cases[] = {
        {"group G | G", {2, 3}, {"G n1 n2 G n3", "n4 n5"}},
        {"group G | G", {3, 1}, {"G n1 n2 n3", "G n4"}},          // no header at the foot of a page
        {"group G | G\n total | T", {4}, {"G n1 n2 n3", "n4 T"}}, // no total alone at the top
        {"group G keep | G", {2, 3}, {"G n1 n2", "G n3 n4 n5"}},
        {"group G keep | G", {1, 6}, {"G n1 G n2 n3", "n4 n5 n6 n7"}}, // no page could hold it
        {"group G newpage | G", {1, 1}, {"G n1", "G n2"}},
        {"group G | G\ngroup NOME newpage", {2}, {"G n1", "n2"}},
        {"group G | G\ngroup G keep | K", {1, 2}, {"G K n1", "G K n2 n3"}}, // the outer header goes along
    };
    for (const auto& [group, sizes, pages] : cases)
        EXPECT_EQ(Pages(Print(kFiveLines + group + "\ndetail | {NOME}", EntriesInGroups(sizes))), pages) << group;
}

// Seven groups deep, each with its sum in the header and in the footer.
TEST(ReportPages, SevenNestedGroupsSumInHeadersAndFooters) {
    std::vector<Field> fields;
    QString layout = "data T\n";
    for (int level = 1; level <= 7; ++level) {
        fields.push_back({QString("L%1").arg(level), FieldType::Integer});
        layout += QString("group L%1\n    | %1:{sum(VALOR)}\n    total | f%1:{sum(VALOR)}\n").arg(level);
    }
    fields.push_back({"NOME", FieldType::Text});
    fields.push_back({"VALOR", FieldType::Money});
    Table table(fields);
    for (int row = 1; row <= 4; ++row)
        table.AppendValues({1, 1, 1, 1, 1, row <= 2 ? 1 : 2, row, QString("n%1").arg(row), Currency::FromInteger(row)});

    EXPECT_THAT(Pages(Print(layout + "detail | {NOME}", std::move(table))),
                ElementsAre("1:10,00 2:10,00 3:10,00 4:10,00 5:10,00 6:3,00 7:1,00 n1 f7:1,00 7:2,00 n2 f7:2,00 "
                            "f6:3,00 6:7,00 7:3,00 n3 f7:3,00 7:4,00 n4 f7:4,00 f6:7,00 f5:10,00 f4:10,00 f3:10,00 "
                            "f2:10,00 f1:10,00"));
}

TEST(ReportPages, HeadersWithoutDetailFillThePage) {
    EXPECT_THAT(Pages(Print(kFiveLines + "group NOME | {NOME}", EntriesInGroups({7}))),
                ElementsAre("n1 n2 n3 n4 n5", "n6 n7"));
}

TEST(ReportPages, SideBySideTablesRepeatBothHeads) {
    const auto document = Print(R"(
        style height=55
        summary
            beside
                report T
                    heads | A
                    detail | {NOME}
                report U
                    heads | B
                    detail | {row}
    )",
                                EntriesInGroups({6}), EntriesInGroups({5}));
    EXPECT_THAT(Pages(document), ElementsAre("A|B n1|1 n2|2 n3|3 n4|4", "A|B n5|5 n6"));
}

TEST(ReportPages, SectionsHaveTheirOwnPaperHeaderAndNumbering) {
    const auto document = Print(R"(
        header | M{page}/{pages}
        summary
            | antes
            section T restart height=60
                page Letter landscape
                header height=0 | S{page}/{pages}
                detail | {NOME}
            section -
                header | N{page}/{pages}
            | depois
    )",
                                EntriesInGroups({4}));
    EXPECT_THAT(Pages(document), ElementsAre("M1/3 antes", "S1/2 n1 n2 n3", "S2/2 n4", "N2/3", "M3/3 depois"));
    EXPECT_EQ(document.pages[1].size, QSizeF(792, 612));
    EXPECT_EQ(document.pages[3].size, QSizeF(595, 842));
}

TEST(ReportPages, LongTextCrossesPagesWithoutLosingAWord) {
    QStringList words;
    for (int i = 0; i < 4000; ++i)
        words << QString("palavra%1").arg(i);
    const auto document = Print("footer | pé\ndetail\n | antes\n justify box | {Texto}\n | depois", {}, {},
                                {{"Texto", words.join(u' ')}});

    ASSERT_GE(document.pages.size(), 4U);
    EXPECT_THAT(PageLines(document.pages[0]).at(1), HasText("palavra0 "));
    EXPECT_EQ(BodyLines(document).join(u' ').simplified(), "antes " + words.join(u' ') + " depois");
    for (const report::Page& page : document.pages) {
        for (const report::Strip& strip : std::span(page.strips).first(page.strips.size() - 1)) {
            const report::Box& box = strip.boxes.at(0);
            EXPECT_LE(strip.top + box.top + report::LineBottom(box.runs.back()), page.strips.back().top);
        }
    }
}

TEST(ReportPages, PaginationCanBeCancelled) {
    report::Report report(report::ParseLayout("data T\ndetail | {NOME}", "teste"));
    report.Add("T", EntriesInGroups({100}));
    ScriptedProgress progress;
    progress.CancelAtStep(10);
    EXPECT_THROW(report::Paginate(report, progress), Cancelled);
}

TEST(ReportText, IsMeasuredByTheTypefacesDesignWidths) {
    // Of the em's 2048 units, a digit takes 1139 and a bold "m" 1821.
    report::Typesetter typesetter;
    EXPECT_NEAR(typesetter.Width(u"0123456789", {.size = 8}), 80 * 1139 / 2048.0, 0.001);
    EXPECT_NEAR(typesetter.Width(u"m", {.size = 10, .bold = true}), 10 * 1821 / 2048.0, 0.001);
    // Times's widths, in thousandths of the em: a digit 500, "m" 778, a bold "m" 833. Measured by the same typesetter
    // after the sans, so that neither family's widths stand in for the other's.
    const report::Family serif = report::Family::Serif;
    EXPECT_NEAR(typesetter.Width(u"0123456789", {.size = 8, .family = serif}), 80 * 0.5, 0.001);
    EXPECT_NEAR(typesetter.Width(u"m", {.size = 10, .family = serif}), 10 * 0.778, 0.01);
    EXPECT_NEAR(typesetter.Width(u"m", {.size = 10, .bold = true, .family = serif}), 10 * 0.833, 0.01);
    EXPECT_NEAR(typesetter.Width(u"m", {.size = 10, .bold = true}), 10 * 1821 / 2048.0, 0.001);
}

// Each line of a cell, after its family.
QStringList FamiliesAndLines(const report::Box& box) {
    QStringList lines;
    for (const report::Run& run : box.runs)
        lines << QString("%1:%2").arg(run.font.family == report::Family::Serif ? "serif" : "sans", run.text);
    return lines;
}

TEST(ReportText, ALayoutsSerifBreaksLinesByItsOwnWidths) {
    // At 10 points "1111 2222" is 47.3 points wide in the sans and 42.5 in the serif; the column leaves 45.6 for text.
    const auto document = Print(R"(
        style family="Times New Roman" size=10
        header
            plain | [family=arial] sem serifa
            plain | com serifa
        columns 17.5mm 1
        detail
            | 1111 2222 | x
            | [family="Liberation Sans"] 3333 4444 | y
    )");
    EXPECT_THAT(FamiliesAndLines(BoxWith(document, "sem serifa")), ElementsAre("sans:sem serifa"));
    EXPECT_THAT(FamiliesAndLines(BoxWith(document, "com serifa")), ElementsAre("serif:com serifa"));
    EXPECT_THAT(FamiliesAndLines(BoxWith(document, "1111 2222")), ElementsAre("serif:1111 2222"));
    EXPECT_THAT(FamiliesAndLines(BoxWith(document, "3333 4444")), ElementsAre("sans:3333", "sans:4444"));
}

TEST(ReportText, WrapsUnderItsLeadingBlanks) {
    // Digits are 5.56 points wide and blanks 2.78. A word that smaller type would not save is cut.
    const auto block =
        report::Typesetter().Wrap("  1111 2222 33333333333333333\r\n44", {.size = 10}, report::Alignment::Left, 52);
    QStringList lines;
    for (const report::Run& run : block.runs)
        lines << QString("%1@%2").arg(run.text).arg(qRound(run.x));
    EXPECT_THAT(lines, ElementsAre("  1111@0", "2222@6", "33333333@6", "33333333@6", "3@6", "44@0"));
}

TEST(ReportText, AnAmountShrinksToFitItsCell) {
    const auto document = Print("columns 1 20\ndetail | {Valor} | x", {}, {}, {{"Valor", -123456789012.34_brl}});
    const report::Box& box = BoxWith(document, "-123.456.789.012,34");
    ASSERT_EQ(box.runs.size(), 1U);
    EXPECT_GE(box.runs[0].x, 0);
    EXPECT_LE(box.runs[0].x + report::Typesetter().Width(box.text, box.runs[0].font), box.width);
}

TEST(ReportText, AnAmountAmongWordsShrinksRatherThanBreaks) {
    const auto document = Print("columns 1 6\ndetail | Saldo: {Valor} | x", {}, {}, {{"Valor", -123456789012.34_brl}});
    QStringList lines;
    for (const report::Run& run : BoxWith(document, "Saldo: -123.456.789.012,34").runs)
        lines << run.text;
    EXPECT_THAT(lines, ElementsAre("Saldo:", "-123.456.789.012,34"));
}

} // namespace
