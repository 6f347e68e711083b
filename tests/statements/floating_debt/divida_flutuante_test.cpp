#include "statements/floating_debt/divida_flutuante.h"

#include "core/document_store.h"
#include "demo/events.h"
#include "tests/statements/ledger/livros.h"

namespace statements {
namespace {

using test::Campos;
using test::Day;
using testing::ElementsAre;

const QStringList kValores{"INICIO", "INSCR", "PAGO", "CANC", "TRANSI", "TRANSP", "SALDO"};

class DividaFlutuanteTest : public test::LivrosTest {
protected:
    TdmPCASPBALFLUT17N Modulo() { return {Ambiente(), parametros, opcoes}; }
    void Imprime() { Modulo().Imprimir(Modulo().Carregar()); }

    void RetemDeDoisCredores() {
        Insert("DESFOR (CODIF, NOME, AUDESP_TIPO, AUDESP_NUMERO)",
               {{9, "Homônimo", "01", "123"}, {5, "INSS", "01", "123"}});
        const std::map<QString, Value> inss{{"TAG", 3}, {"FORN_TIPO", "01"}, {"FORN_IDENT", "123"}};
        Conta("218810102", "F");
        Abre("218810102", -100, inss);
        Lanca("218810102", 130, inss);
        Lanca("218810102", -50, {{"TAG", 3}, {"FORN_TIPO", "02"}, {"FORN_IDENT", "456"}});
        Lanca("218810102", 1, {{"IE", 3}});
    }

    OpcoesDaDividaFlutuante opcoes;
};

TEST_F(DividaFlutuanteTest, AccountsSplitTheirDebitsIntoPaymentsAndCancellations) {
    EXPECT_TRUE(Modulo().Carregar().linhas.IsEmpty());

    Conta("212510100", "P");
    Conta("218810102", "F", QString(70, u'X'));
    for (const char* conta : {"212510100", "218810102"}) {
        Abre(conta, -100);
        Abre(conta, 9, {{"IE", 3}}); // Lowers the opening balance, and is no cancellation.
        Lanca(conta, -1000, {{"IE", 1}, {"DATAE", Day(31, 12, 2019)}}); // Of the year before.
        Lanca(conta, -50);
        Lanca(conta, 20);
        Lanca(conta, 4, {{"IE", 33}});
        Lanca(conta, 2, {{"IE", 2}});
        Lanca(conta, 1000, {{"IE", 34}});
    }
    Lanca("212510100", -1000, {{"ISF", "F"}});
    Lanca("218930100", -3, {{"ISF", "F"}});
    Lanca("212610100", -8, {{"ISF", "P"}});

    const TdmPCASPBALFLUT17N modulo = Modulo();
    modulo.Carregar();
    const Table linhas = modulo.Carregar().linhas;
    ASSERT_THAT(Campos(linhas, QStringList{"GRUPO", "BALCO", "EXERCICIO"} + kValores),
                ElementsAre("3|212510100|2020|91|50|20|6|0|0|115", "3|212610100|2020|0|8|0|0|0|0|8",
                            "3|218930100|2020|0|3|0|0|0|0|3", "4|218810102|2020|91|50|20|4|0|0|117"));
    EXPECT_EQ(linhas[3].Text("NOME2"), QString(60, u'X'));

    parametros.data = {};
    EXPECT_THAT(Campos(Modulo().Carregar().linhas, {"SALDO"}), ElementsAre("91", "91"));
}

TEST_F(DividaFlutuanteTest, PrintsTheCreditorsOnlyWhenAsked) {
    RetemDeDoisCredores();
    Anota(17, "", "", {});
    Imprime();
    EXPECT_FALSE(test::Prints(printed.Last(), "TP:"));
    EXPECT_EQ(test::LineWith(printed.Last(), "T O T A L"), "T O T A L|100,00|50,00|131,00|0,00|0,00|19,00");
    EXPECT_THAT(test::PageLines(printed.Last().pages.back()),
                testing::IsSupersetOf({"DESMONSTRATIVO DA DÍVIDA FLUTUANTE", "Texto da nota"}));

    opcoes.detalhaCredores = true;
    Imprime();
    EXPECT_THAT(test::BodyLines(printed.Last()).filter("TP:"),
                ElementsAre("INSS COD:5 TP:01 123|100,00|0,00|130,00|(30,00)", "TP:02 456|50,00|0,00|50,00"));
}

TEST_F(DividaFlutuanteTest, PernambucoHasItsOwnFormAndRNStoresAClosedYear) {
    RetemDeDoisCredores();
    opcoes = {.detalhaCredores = true, .diarioFechado = true, .cabecalhoTCEPE = true};
    NoEstado("PE");
    Imprime();
    EXPECT_EQ(test::LineWith(printed.Last(), "T O T A L"), "T O T A L|100,00|50,00|130,00|1,00|0,00|0,00|19,00");
    EXPECT_TRUE(test::Prints(printed.Last(), "ANEXO TC-112"));
    EXPECT_FALSE(XML_DB_EXISTE(Db(), "BDF_ANEXO17.XML"));

    NoEstado("RN");
    Imprime();
    EXPECT_THAT(Campos(LOAD_XML_DB(Db(), "BDF_ANEXO17.XML").value(), {"SALDO"}), ElementsAre("19"));
}

// Over pages, in both forms: signed once after the total and once under the note, never at the foot of a page.
TEST_F(DividaFlutuanteTest, SignsAfterTheTotalAndUnderTheNoteOnly) {
    for (int conta = 0; conta < 60; ++conta) {
        const QString balco = QString("2188101%1").arg(conta + 10);
        Conta(balco, "F");
        Lanca(balco, -10 - conta);
    }
    Anota(17, "", "", {});
    parametros.assinaturas[1] = {true, "Helena Duarte", "Contadora", "123.456.789-09"};
    for (const char* estado : {"MS", "PE"}) {
        SCOPED_TRACE(estado);
        NoEstado(estado);
        Imprime();
        const report::Document& impresso = printed.Last();
        ASSERT_GE(impresso.pages.size(), 3U);
        for (const report::Page& pagina : impresso.pages)
            EXPECT_FALSE(test::PageLines(pagina, report::Strip::Role::PageFooter).join(u'|').contains(u"Helena"));
        if (QString(estado) == "MS") {
            const QString contador = QString("Pag. 02 de %1").arg(impresso.pages.size(), 2, 10, QChar(u'0'));
            EXPECT_TRUE(
                test::PageLines(impresso.pages[1], report::Strip::Role::PageHeader).join(u'|').contains(contador));
        }
        QStringList ordem;
        for (const QString& linha : test::BodyLines(impresso)) {
            const QString primeira = linha.section(u'|', 0, 0);
            if (QStringList{"T O T A L", "NOTA EXPLICATIVA", "Texto da nota", "Helena Duarte"}.contains(primeira))
                ordem << primeira;
        }
        EXPECT_THAT(ordem,
                    ElementsAre("T O T A L", "Helena Duarte", "NOTA EXPLICATIVA", "Texto da nota", "Helena Duarte"));
    }
}

TEST_F(DividaFlutuanteTest, PrintsTheDepositsOfTheGeneralBalance) {
    Table depositos({{"NUMERO", FieldType::Integer}, {"TITULO"}});
    for (const char* valor : {"SALDO_ANTERIOR", "INSCRICAO", "BAIXAPGTO", "BAIXACANC", "TOTAL"})
        depositos.AddField({valor, FieldType::Money});
    depositos.AppendValues({1, "Cauções", 10, 5, 3, 1, 11});
    Modulo().ImprimirBGMS(depositos);
    EXPECT_EQ(test::LineWith(printed.Last(), "Cauções"), "1|Cauções|10,00|5,00|3,00|1,00|11,00");
}

using RestosDaDividaFlutuante = test::EmptyBooksTest;

TEST_F(RestosDaDividaFlutuante, ALiquidatedCommitmentMovesToTheProcessedOnes) {
    const auto linhas = [&](const char* ano, const QStringList& campos) {
        const Parametros parametros{.mes = "Junho", .data = Day(30, 6), .empresa = "1"};
        return Campos(TdmPCASPBALFLUT17N({Dm(), progress}, parametros).Carregar().linhas.Where([&](const Row& linha) {
            return linha.Int("GRUPO") <= 2 && linha.Text("EXERCICIO") == ano;
        }),
                      campos);
    };
    demo::Books books(Db());
    const std::vector<demo::RestoAberto> restos = RestosAbertos(books);
    const demo::RestoAberto resto = *std::ranges::find_if(restos, [](const demo::RestoAberto& aberto) {
        return aberto.empresa == 1 && aberto.ano == 2019 && !aberto.liquidacao && aberto.valor > 100_brl;
    });
    Pagar(books, Liquidar(books, resto.empenho, Day(2, 3), 30_brl), {.data = Day(3, 3)});
    const demo::Liquidacao aPagar = Liquidar(books, resto.empenho, Day(4, 3), 20_brl);
    AnularEmpenho(books, resto.empenho, Day(5, 3), 7_brl);
    Pagar(books, aPagar, {.data = Day(1, 7)});
    // Paid and cancelled on the period's last day, which counts, and cancelled on the day after, which does not.
    Pagar(books, Liquidar(books, resto.empenho, Day(6, 3), 5_brl), {.data = Day(30, 6)});
    AnularEmpenho(books, resto.empenho, Day(30, 6), 2_brl);
    AnularEmpenho(books, resto.empenho, Day(1, 7), 3_brl);
    EXPECT_THAT(linhas("2019", {"GRUPO", "PAGO", "CANC", "TRANSI", "TRANSP"}),
                ElementsAre("1|0|0|20|0", "2|35|9|0|20"));

    EXPECT_THAT(linhas("2020", kValores), ElementsAre());
    const demo::Empenho empenho = Empenhar(books, {Day(5, 3), books.Despesa(1, "3.3.90.39"), 1'000_brl});
    EXPECT_THAT(linhas("2020", {"GRUPO", "NOME2", "INSCR"}), ElementsAre("2|EXERCÍCIO 2020|1000"));
    Liquidar(books, empenho, Day(9, 3), 600_brl);
    EXPECT_THAT(linhas("2020", kValores), ElementsAre("0|600|0|0|0|0|600", "0|400|0|0|0|0|400"));
    Execute("UPDATE DESPES SET TPEM = 'RD' WHERE PKEMP = :empenho", {{"empenho", empenho.pkemp}});
    EXPECT_THAT(linhas("2020", kValores), ElementsAre());
}

// What was left to pay on 1 January is what the entity's carried commitments left, by year and kind; a commitment of
// the year dated 1 January is inscribed, not carried, another entity's carried ones are not the entity's, and what is
// paid or cancelled on 2 January is no longer the opening's.
TEST_F(RestosDaDividaFlutuante, TheOpeningIsWhatTheEntitysCarriedCommitmentsLeftToPay) {
    demo::Books books(Db());
    std::map<std::pair<int, int>, Currency> esperado;
    const std::vector<demo::RestoAberto> restos = RestosAbertos(books);
    for (const demo::RestoAberto& resto : restos) {
        if (resto.empresa == 1)
            esperado[{resto.liquidacao ? 1 : 2, resto.ano}] += resto.valor;
    }
    ASSERT_FALSE(esperado.empty());
    Empenhar(books, {Day(1, 1), books.Despesa(1, "3.3.90.39"), 1'000_brl});
    const demo::RestoAberto resto = *std::ranges::find_if(restos, [](const demo::RestoAberto& aberto) {
        return aberto.empresa == 1 && !aberto.liquidacao && aberto.valor > 100_brl;
    });
    Pagar(books, Liquidar(books, resto.empenho, Day(2, 1), 30_brl), {.data = Day(2, 1)});
    AnularEmpenho(books, resto.empenho, Day(2, 1), 7_brl);
    const Parametros parametros{.mes = "Dezembro", .data = Day(31, 12), .empresa = "1"};
    std::map<std::pair<int, int>, Currency> inicio;
    for (const Row& linha : TdmPCASPBALFLUT17N({Dm(), progress}, parametros).Carregar().linhas) {
        if (linha.Int("GRUPO") <= 2 && !linha.Money("INICIO").IsZero())
            inicio[{linha.Int("GRUPO"), linha.Int("EXERCICIO")}] += linha.Money("INICIO");
    }
    EXPECT_EQ(inicio, esperado);
}

// What 1 January pays or cancels of a carried commitment is the year's: the opening keeps what was carried, and the
// payment and the cancellation count once, as such.
TEST_F(RestosDaDividaFlutuante, WhatTheFirstOfJanuaryPaysOrCancelsCountsOnce) {
    demo::Books books(Db());
    const std::vector<demo::RestoAberto> restos = RestosAbertos(books);
    const auto naoProcessadoDe2019 = [](const demo::RestoAberto& aberto) {
        return aberto.empresa == 1 && aberto.ano == 2019 && !aberto.liquidacao;
    };
    Currency carregado;
    for (const demo::RestoAberto& aberto : restos) {
        if (naoProcessadoDe2019(aberto))
            carregado += aberto.valor;
    }
    const demo::RestoAberto resto = *std::ranges::find_if(
        restos, [&](const demo::RestoAberto& aberto) { return naoProcessadoDe2019(aberto) && aberto.valor > 100_brl; });
    Pagar(books, Liquidar(books, resto.empenho, Day(1, 1), 30_brl), {.data = Day(1, 1)});
    AnularEmpenho(books, resto.empenho, Day(1, 1), 7_brl);

    const Parametros parametros{.mes = "Dezembro", .data = Day(31, 12), .empresa = "1"};
    const Table linhas = TdmPCASPBALFLUT17N({Dm(), progress}, parametros).Carregar().linhas.Where([](const Row& linha) {
        return linha.Int("GRUPO") == 2 && linha.Text("EXERCICIO") == u"2019";
    });
    ASSERT_EQ(linhas.RowCount(), 1);
    EXPECT_EQ(linhas[0].Money("INICIO"), carregado);
    EXPECT_EQ(linhas[0].Money("PAGO"), 30_brl);
    EXPECT_EQ(linhas[0].Money("CANC"), 7_brl);
    EXPECT_EQ(linhas[0].Money("SALDO"), carregado - 37_brl);
}

} // namespace
} // namespace statements
