// What a layout prints, page breaks aside.

#include "platform/base/error.h"
#include "tests/platform/report/fixture.h"

namespace {

using namespace test;
using testing::ElementsAre;

const Table kEntries = Entries({{1, "a", "um", 0.10_brl},
                                {1, "a", "dois", 0.20_brl},
                                {1, "b", "três", 1234567.89_brl},
                                {2, "b", "quatro", -5_brl},
                                {2, "b", "cinco", {}}});

TEST(ReportBands, GroupsSumInHeadersAndFooters) {
    const auto document = Print(R"(
        data T
        columns 3 1
        heads | Nome | Valor
        group G
            | G{G} ({count}) | {sum(VALOR)}
            total | Fim G{G} em {NOME} | {sum(VALOR)}
        group H | H{H} | {sum(VALOR)}
        detail | {row} {NOME} | {VALOR}
        total | Total | {sum(VALOR):#,0.00;(#,0.00)}
    )",
                                kEntries);

    // H is "b" on both sides of the change of G, and still breaks there.
    EXPECT_THAT(BodyLines(document),
                ElementsAre("Nome|Valor", "G1 (3)|1.234.568,19", "Ha|0,30", "1 um|0,10", "2 dois|0,20",
                            "Hb|1.234.567,89", "3 três|1.234.567,89", "Fim G1 em três|1.234.568,19", "G2 (2)|-5,00",
                            "Hb|-5,00", "4 quatro|-5,00", "5 cinco", "Fim G2 em cinco|-5,00", "Total|1.234.563,19"));
}

TEST(ReportBands, TheFramePrintsWithoutRows) {
    const auto document = Print(R"(
        data T
        header | Cabeçalho {NOME}.
        heads | Nome
        group G | {G}
        detail | {NOME}
        empty | Sem movimento
        total | {sum(VALOR)}
    )",
                                Entries({}));
    EXPECT_THAT(PageLines(document), ElementsAre("Cabeçalho .", "Nome", "Sem movimento", "0,00"));
    EXPECT_THAT(PageLines(Print("data T\nheader | Só isto", Entries({}))), ElementsAre("Só isto"));
}

TEST(ReportBands, ConditionsChooseRows) {
    const std::pair<const char*, const char*> cases[] = {
        {"VALOR", "um dois três quatro"},
        {"!VALOR", "cinco"},
        {"VALOR=0", "cinco"},
        {"VALOR>0.1", "dois três"},
        {"G=1 if H!=a", "três"},
        {"NOME=um,VALOR<0", "um quatro"},
        {"G>=2", "quatro cinco"},
        {"G<=1 if Ligado", "um dois três"},
        {"count(U)", ""},
    };
    for (const auto& [condition, names] : cases) {
        const auto document =
            Print(QString("data T\ndetail if %1 | {NOME}").arg(condition), kEntries, {}, {{"ligado", true}});
        EXPECT_EQ(BodyLines(document).join(u' '), names) << condition;
    }
}

TEST(ReportBands, FieldsAndParametersStyleCells) {
    const auto document = Print(R"(
        data T
        style format=Milhares
        columns 1 1:blank 1
        detail if NOME!=dois
            zebra bold?G=2 | [indent=G] {NOME} | {sum(U.VALOR)} | [if G=1] {VALOR}
    )",
                                kEntries, Entries({}), {{"Milhares", "#,0"}});

    EXPECT_THAT(BodyLines(document), ElementsAre("um|0", "três|1.234.568", "quatro", "cinco"));
    // Stripes alternate over the lines that print.
    EXPECT_EQ(BoxWith(document, "um").fill, 0U);
    EXPECT_NE(BoxWith(document, "três").fill, 0U);
    EXPECT_EQ(BoxWith(document, "quatro").fill, 0U);
    const report::Run first = BoxWith(document, "um").runs.at(0);
    const report::Run fourth = BoxWith(document, "quatro").runs.at(0);
    EXPECT_FALSE(first.font.bold);
    EXPECT_TRUE(fourth.font.bold);
    EXPECT_GT(fourth.x, first.x);
}

TEST(ReportBands, SubreportsFollowTheirMasterRow) {
    const Table masters = Entries({{2, "b", "B", {}}, {3, "c", "C", {}}, {1, "a", "A", {}}});
    const auto document = Print(R"(
        data T
        detail
            | {NOME}
            report U by G,H where VALOR
                heads | Itens de {T.NOME}
                detail | {NOME}
                total | {sum(VALOR)} de {sum(U.VALOR)}
    )",
                                masters, kEntries);
    EXPECT_THAT(BodyLines(document), ElementsAre("B", "Itens de B", "quatro", "-5,00 de 1.234.563,19", "C", "A",
                                                 "Itens de A", "um", "dois", "0,30 de 1.234.563,19"));
}

TEST(ReportBands, BlocksTakeArgumentsAndStandSideBySide) {
    const auto document = Print(R"(
        define lado
            report T where G=$1
                heads | $2
                detail | {NOME}
        summary
            beside 1 3
                use lado 1 "Em R$ 1"
                use lado 2 Passivo
    )",
                                kEntries);
    EXPECT_THAT(BodyLines(document), ElementsAre("Em R$ 1|Passivo", "um|quatro", "dois|cinco", "três"));
    const report::Box& left = BoxWith(document, "um");
    EXPECT_FLOAT_EQ(BoxWith(document, "quatro").left, left.left + left.width);
    EXPECT_FLOAT_EQ(BoxWith(document, "quatro").width, 3 * left.width);
}

TEST(ReportBands, CellsSpanRowsAndColumns) {
    const auto document = Print(R"(
        columns 4*1
        heads
            | Conta | Movimento | <       | Saldo
            | ^     | Débito    | Crédito | ^
        detail | Total \| geral | << | fim |
    )");
    const report::Box& debit = BoxWith(document, "Débito");
    EXPECT_FLOAT_EQ(BoxWith(document, "Conta").height, 2 * debit.height);
    EXPECT_FLOAT_EQ(BoxWith(document, "Movimento").width, 2 * debit.width);
    EXPECT_FLOAT_EQ(BoxWith(document, "Total | geral").width, 3 * debit.width);
    EXPECT_FLOAT_EQ(BoxWith(document, "fim").left, BoxWith(document, "Saldo").left);
}

// On A4 landscape with margins of 10 mm, 277 mm lie between the margins.
TEST(ReportBands, MillimetreColumnsStandWhereTheySayAndTheOthersShareTheRest) {
    const auto document = Print(R"(
        page A4 landscape
        columns 105.04mm 78mm 1 3
        detail | antes | quarto | a | b
    )");
    EXPECT_NEAR(BoxWith(document, "quarto").left / report::kPointsPerMillimetre, 10 + 105.04, 0.01);
    EXPECT_NEAR(BoxWith(document, "quarto").width / report::kPointsPerMillimetre, 78, 0.01);
    EXPECT_NEAR(BoxWith(document, "a").width / report::kPointsPerMillimetre, (277 - 105.04 - 78) / 4, 0.01);
    EXPECT_NEAR(BoxWith(document, "b").width, 3 * BoxWith(document, "a").width, 0.01);
}

// "left=" moves the left margin alone; the columns share what the margins leave of the 842 points, and a header starts
// at the top margin.
TEST(ReportBands, LeftMarginApartFromTheOthers) {
    const auto document = Print(R"(
        page A4 landscape margin=2.5 left=4.5
        header | topo
        columns 1 1
        detail | a | b
    )");
    const report::Box& a = BoxWith(document, "a");
    EXPECT_NEAR(a.left / report::kPointsPerMillimetre, 4.5, 0.01);
    EXPECT_NEAR(a.width + BoxWith(document, "b").width, 842 - (4.5 + 2.5) * report::kPointsPerMillimetre, 0.01);
    EXPECT_NEAR(document.pages.front().strips.front().top / report::kPointsPerMillimetre, 2.5, 0.01);
}

TEST(ReportBands, BrokenNoteOrLogoCostsOnlyItself) {
    const auto document = Print("detail\n  rich | {Nota}\n  image | {Logo}\n  | resto", {}, {},
                                {{"Nota", "{\\rtf1 sem fim"}, {"Logo", QByteArray("not a picture")}});
    EXPECT_THAT(BodyLines(document), ElementsAre("resto"));
    EXPECT_THAT(document.warnings, ElementsAre(HasText("RTF"), HasText("logotipo")));
}

TEST(ReportBands, FaultsNameLayoutLineAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"data T\n\ndetail | {SALDO}", "Layout teste, linha 3: o campo \"SALDO\" não existe."},
        {"data V", "a tabela \"V\" não existe"},
        {"data T\ndetail\n report U by FICHA=G", "\"U.FICHA\""},
        {"data T\ndetalhe | x", "a banda \"detalhe\" não existe"},
        {"header\n  use timbre", "o bloco \"timbre\" não existe"},
        {"define a\n  use a\nuse a", "usa a si mesmo"},
        {"columns 1 1 1\ndetail | a | b", "2 células para 3 colunas"},
        {"columns 1 1\ndetail | ^ | b", "não tem célula acima"},
        {"detail | [negrito] a", "\"negrito\""},
        {"style family=\"Comic Sans\"", "a fonte \"Comic Sans\" não existe"},
        {"detail | {a", "falta fechar"},
        {"detail | {page}", "o número da página"},
        {"columns 0", "não é uma medida válida"},
        {"columns 150mm 50mm 1", "passam da largura da página"},
        {"include /etc/passwd", "não faz parte do programa"},
        {"preview maximized fit", "a visualização \"fit\" não existe"},
    };
    for (const auto& [layout, message] : cases) {
        try {
            Print(layout, Entries({}), Entries({}));
            ADD_FAILURE() << layout;
        } catch (const Error& error) {
            EXPECT_THAT(error.Message(), HasText(message));
        }
    }
}

} // namespace
