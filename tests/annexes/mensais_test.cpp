#include "annexes/mensais/mensais.h"

#include "core/configuration.h"
#include "demo/events.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

#include <QFile>
#include <QRegularExpression>

namespace annexes {
namespace {

using namespace annexes::test;
using testing::ElementsAre;

class RelatoriosMensais : public ::test::SmallBooksTest {
protected:
    Contexto Mes(int mes, int empresa = 0) { return ContextoDe(Dm(), EscolhasDoMes(mes, empresa)); }
    std::vector<int> Entidades() {
        std::vector<int> entidades;
        for (const QString& linha : Lines("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA"))
            entidades.push_back(linha.toInt());
        return entidades;
    }
};

// Every entry of the period is listed once, also two that are alike, and sorted
// into its column.
TEST_F(RelatoriosMensais, CreditChangesListEveryEntryInItsColumn) {
    const QString ficha = Lines("SELECT FIRST 1 FICHA FROM DESDIS WHERE EMPRESA "
                                "= 1 AND EXTRA = 'N' AND DOTAC > 0 "
                                "ORDER BY FICHA")
                              .first();
    for (int lancamento : {900001, 900002})
        Execute("INSERT INTO DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE) "
                "VALUES (:n, :f, 77, '2020-03-20', 10, 2)",
                {{"n", lancamento}, {"f", ficha.toInt()}});
    Execute("INSERT INTO DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES "
            "(900003, :f, 78, '2020-03-20', -5, 5)",
            {{"f", ficha.toInt()}});
    // The month's first and last days, a reduction of the last code that reduces
    // a credit; the days around it are out.
    Insert("DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE)", {{900004, ficha.toInt(), 79, QDate(2020, 3, 1), 3, 2},
                                                                {900005, ficha.toInt(), 79, QDate(2020, 3, 31), -2, 4},
                                                                {900006, ficha.toInt(), 80, QDate(2020, 2, 29), 7, 2},
                                                                {900007, ficha.toInt(), 80, QDate(2020, 4, 1), 7, 2}});

    const Table alteracoes = CarregaAlteracoesOrcamentarias(Dm(), Mes(3, 1));
    std::map<int, int> porDecreto;
    for (const Row& linha : alteracoes)
        ++porDecreto[linha.Int("DECRETO")];
    EXPECT_EQ(porDecreto[77], 2);
    EXPECT_EQ(porDecreto[79], 2);
    EXPECT_FALSE(porDecreto.contains(78));
    EXPECT_FALSE(porDecreto.contains(80));

    const QString periodo = " FROM DESALD D JOIN DESDIS F ON F.FICHA = D.FICHA "
                            "WHERE F.EMPRESA = 1 AND D.DTLAN "
                            "BETWEEN '2020-03-01' AND '2020-03-31' ";
    EXPECT_EQ(Soma(alteracoes, "SUPLEMENTACAO"),
              Scalar("SELECT SUM(D.VALOR)" + periodo + "AND D.VALOR > 0 AND F.DOTAC <> 0"));
    EXPECT_EQ(Soma(alteracoes, "ESPECIAL"),
              Scalar("SELECT COALESCE(SUM(D.VALOR), 0)" + periodo + "AND D.VALOR > 0 AND F.DOTAC = 0"));
    EXPECT_EQ(Soma(alteracoes, "CANCELAMENTO"),
              Scalar("SELECT -SUM(D.VALOR)" + periodo + "AND D.VALOR < 0 AND D.IE < 5"));
    EXPECT_FALSE(Soma(alteracoes, "ESPECIAL").IsZero());
    EXPECT_FALSE(Soma(alteracoes, "CANCELAMENTO").IsZero());

    // The columns that an entry does not fill print a zero, as the other amounts
    // of the list do.
    ImprimeAlteracoesOrcamentarias(Dm(), Mes(3, 1));
    const std::vector<Currency> valores = ::test::AmountsWith(printed.Last(), alteracoes[0].Text("NOME"));
    ASSERT_GE(valores.size(), 3u);
    EXPECT_GE(std::ranges::count(valores, Currency()), 2);
    // The supplements of 10,00 by decree 77 print as supplements, neither special credits nor cancellations.
    const QStringList suplementos =
        ::test::BodyLines(printed.Last()).filter(QRegularExpression("\\|10,00\\|0,00\\|0,00\\|2$"));
    EXPECT_GE(suplementos.size(), 2);
}

// The local revenues end with the fines and debts of 1130.04; a revenue of 1130.05, just after, is none of them.
TEST_F(RelatoriosMensais, LocalRevenuesCarryTheMonthsCollectionIntoTheNextOne) {
    demo::Books books(Db());
    const QString codlo = books.Receita(1, "1118.02.3.1").unidade.codlo;
    for (const auto& [codre, valor] : {std::pair{"1130.04.1.1.00", 11_brl}, std::pair{"1130.05.1.1.00", 13_brl}}) {
        Insert("RECTAB (CODRE, NOMRE, NIVEL)", {{codre, "Receita da fronteira", 7}});
        const demo::FichaReceita ficha = Prever(books, {.empresa = 1, .codlo = codlo, .codre = codre, .valor = valor});
        // On a month's last day and on the next one's first.
        Arrecadar(books, {QDate(2020, 3, 31), ficha, valor});
        Arrecadar(books, {QDate(2020, 4, 1), ficha, valor});
    }
    for (int mes = 1; mes < 12; ++mes) {
        const Table este = CarregaRendasLocais(Dm(), Mes(mes, 1));
        const Table seguinte = CarregaRendasLocais(Dm(), Mes(mes + 1, 1));
        ASSERT_EQ(este.RowCount(), seguinte.RowCount());
        ASSERT_FALSE(este.IsEmpty());
        for (int i = 0; i < este.RowCount(); ++i) {
            EXPECT_EQ(este[i].Text("N7"), seguinte[i].Text("N7"));
            EXPECT_EQ(este[i].Money("ATUAL"), seguinte[i].Money("ANTERIOR")) << este[i].Text("N7").toStdString();
        }
    }
    const Table marco = CarregaRendasLocais(Dm(), Mes(3, 1));
    EXPECT_EQ(Soma(marco, "ATUAL"), Scalar(R"(
        SELECT SUM(C.VAREC) FROM RECEIT C JOIN RECDIS R ON R.FICHA = C.FICHA
        WHERE R.EMPRESA = 1 AND R.EXTRA = 'N' AND C.DTLAN <= '2020-03-31'
          AND (R.CODRE LIKE '111%' OR R.CODRE LIKE '112%' OR R.CODRE LIKE '1911%' OR R.CODRE LIKE '1931%'
               OR R.CODRE LIKE '1932%' OR R.CODRE LIKE '1220%' OR R.CODRE LIKE '1390%' OR R.CODRE LIKE '1990%'
               OR R.CODRE LIKE '1130.04%'))"));

    // By April the 11,00 forecast of 1130.04 was collected twice: 11,00 above it, each amount in its column.
    const std::vector<Currency> abril{11_brl, 11_brl, 11_brl, 22_brl, 11_brl, 0_brl};
    const Table doMes = CarregaRendasLocais(Dm(), Mes(4, 1));
    const Row* fronteira = doMes.Find({{"N7", "1130.04.1.1.00"}});
    ASSERT_TRUE(fronteira);
    std::vector<Currency> valores;
    for (const char* campo : {"ORCADA_ATUAL", "ANTERIOR", "MES", "ATUAL", "DIF_MAIS", "DIF_MENOS"})
        valores.push_back(fronteira->Money(campo));
    EXPECT_EQ(valores, abril);
    ImprimeRendasLocais(Dm(), Mes(4, 1));
    EXPECT_EQ(::test::AmountsWith(printed.Last(), "1130.04.1.1.00"), abril);
}

// 10.00 taken to the cash box on the month's last day counts, 20.00 of the day after does not.
TEST_F(RelatoriosMensais, TheCashTermCountsTheCashOfTheAvailabilityReport) {
    const Currency antes = SaldoDeCaixa(Dm(), Mes(3, 1));
    demo::Books books(Db());
    const demo::ContaBancaria caixa = books.Banco(
        Lines("SELECT FIRST 1 CONTA FROM DESCON WHERE EMPRESA = 1 AND BALCO LIKE '3111%' ORDER BY CONTA").first());
    for (const auto& [dia, valor] : {std::pair{QDate(2020, 3, 31), 10_brl}, std::pair{QDate(2020, 4, 1), 20_brl}})
        Transferir(books, dia, books.Banco(1), caixa, valor);
    EXPECT_EQ(SaldoDeCaixa(Dm(), Mes(3, 1)) - antes, 10_brl);
    for (int empresa : {0, 1}) {
        const Contexto contexto = Mes(3, empresa);
        const Currency saldo = SaldoDeCaixa(Dm(), contexto);
        EXPECT_FALSE(saldo.IsZero());
        EXPECT_EQ(saldo, Scalar("SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O JOIN "
                                "DESCON C ON C.CONTA = O.CONTA "
                                "WHERE C.BALCO LIKE '3111%' AND O.DTLAN <= "
                                "'2020-03-31' AND (C.EMPRESA = :e OR :e = 0)",
                                {{"e", empresa}}));
        Currency tesouraria;
        for (const Row& conta : CarregaDisponibilidade(Dm(), contexto).contas)
            tesouraria += conta.Text("COD") == "3111" ? conta.Money("SALDO") : Currency();
        EXPECT_EQ(saldo, tesouraria);
    }
    EXPECT_EQ(ValorDoTermo(1523.45_brl), "R$1.523,45 (mil, quinhentos e vinte e três reais e quarenta e "
                                         "cinco centavos)");
    EXPECT_EQ(ValorDoTermo({}), "R$0,00 ()");
}

TEST(TermoDeCaixa, PlaceholdersAreMatchedExactly) {
    EXPECT_EQ(PreencheTermo("designado <nome>, de <mes> de <ano>:", "2020", "MARÇO", "Caixa"),
              "designado Caixa, de MARÇO de 2020:");
    EXPECT_EQ(PreencheTermo("a <Ano> b < ano > c <outro>d", "2020", "M", "N"), "a  b  c d");
    EXPECT_EQ(PreencheTermo("sem fim <ano", "2020", "M", "N"), "sem fim ");
    EXPECT_EQ(PreencheTermo("<mes><mes>", "2020", "M", "N"), "MM");
}

TEST_F(RelatoriosMensais, TheUsersTermLayoutTakesThePlaceOfTheBuiltInOne) {
    const QString arquivo = Dm().Config().Arquivo(Pasta::Documentos, "TERMO.LAY");
    QFile layout(arquivo);
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("name \"Termo da casa\"\ncolumns 1\nfooter\n    use "
                 "carimbo\ndetail\n    | Conferido: {Termo} {Valor}\n");
    layout.close();
    ImprimeTermoDeCaixa(Dm(), Mes(3, 1));
    EXPECT_TRUE(::test::Prints(printed.Last(), "Conferido: Nesta data"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "designado Caixa, do período contábil de MARÇO de 2020"));

    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("detail\n    | {NaoExiste}\n");
    layout.close();
    ImprimeTermoDeCaixa(Dm(), Mes(3, 1));
    EXPECT_EQ(messages.Shown(MessageKind::Warning).size(), 1);
    EXPECT_TRUE(::test::Prints(printed.Last(), "A importância acima foi contada por mim"));
}

// Health counts what was liquidated up to the month's last day: 10.00 of 31 March, not 20.00 of 1 April.
TEST_F(RelatoriosMensais, ThePercentageMarkFollowsTheProceduresNames) {
    const auto saude = [&] {
        const Table linhas = CarregaAplicacao(Dm(), Mes(3), Aplicacao::Saude);
        const Row* funcao = linhas.Find({{"CODIGO", "10"}});
        return funcao ? funcao->Real("ATUAL") : 0.0;
    };
    const double antes = saude();
    demo::Books books(Db());
    for (const auto& [dia, valor] : {std::pair{QDate(2020, 3, 31), 10_brl}, std::pair{QDate(2020, 4, 1), 20_brl}})
        Liquidar(books, Empenhar(books, {dia, books.Despesa(4, "3.3.90.39"), valor}), dia, valor);
    EXPECT_NEAR(saude() - antes, 10.0, 1e-6);

    EXPECT_EQ(TituloDaAplicacao(Aplicacao::Fundeb, 2006),
              QString("TCE MS - DEMONSTRATIVO DA APLICAÇÃO DO FUNDEF - Lei 9424/96"));
    EXPECT_EQ(TituloDaAplicacao(Aplicacao::Fundeb, 2007),
              QString("TCE MS - DEMONSTRATIVO DA APLICAÇÃO DO FUNDEB - Lei 11.494/07"));
    const Table fundeb = CarregaAplicacao(Dm(), Mes(12, 1), Aplicacao::Fundeb);
    QStringList marcadas;
    for (const Row& linha : fundeb) {
        if (linha.Bool("PERCENTUAL"))
            marcadas << linha.Text("NOME");
    }
    EXPECT_THAT(marcadas, ElementsAre("   5 - Percentual aplicado"));
    EXPECT_TRUE(fundeb.Find({{"NOME", "5 - Mínimo exigido"}}));
    for (Aplicacao aplicacao : {Aplicacao::Saude, Aplicacao::Ensino}) {
        const Table consolidado = CarregaAplicacao(Dm(), Mes(3), aplicacao);
        EXPECT_FALSE(consolidado.IsEmpty());
        const Table daEntidade = CarregaAplicacao(Dm(), Mes(3, 4), aplicacao);
        for (int i = 0; i < consolidado.RowCount(); ++i)
            EXPECT_EQ(consolidado[i].Real("ATUAL"), daEntidade[i].Real("ATUAL"));
        EXPECT_TRUE(CarregaAplicacao(Dm(), Mes(3), aplicacao).Find({{"PERCENTUAL", false}}));
    }
}

// With a commitment on the month's last day, and one of the day after, which counts in neither.
TEST_F(RelatoriosMensais, WhatIsCommittedAndNotPaidIsStillToPay) {
    demo::Books books(Db());
    for (const QDate dia : {QDate(2020, 3, 31), QDate(2020, 4, 1)})
        Empenhar(books, {dia, books.Despesa(1, "3.3.90.39"), 10_brl});
    const Table despesa = CarregaDespesaPorElemento(Dm(), Mes(3, 1));
    ASSERT_FALSE(despesa.IsEmpty());
    for (const Row& linha : despesa)
        EXPECT_EQ(linha.Money("VEMP") - linha.Money("VAPG"), linha.Money("LIQAPAGAR") + linha.Money("NLIQAPAGAR"))
            << linha.Text("CODCATEC").toStdString();
    const QString situacao = "FROM CALCULA_SITUACAO('2020-03-31') X JOIN DESDIS "
                             "F ON F.FICHA = X.FICHA "
                             "WHERE F.EMPRESA = 1 AND X.CATEGORIA IS NOT NULL ";
    EXPECT_EQ(Soma(despesa, "VEMP"), Scalar("SELECT SUM(X.VADEM) " + situacao));
    // The availability report counts the budget's lines alone: the extra-budget
    // ones are set aside.
    const Currency extraEmpenhado = Scalar("SELECT SUM(X.VADEM) " + situacao + "AND F.EXTRA <> 'N'").Money();
    const Currency extraLiquidado = Scalar("SELECT SUM(X.VALIQ) " + situacao + "AND F.EXTRA <> 'N'").Money();
    EXPECT_FALSE(extraEmpenhado.IsZero());
    const Disponibilidade disponibilidade = CarregaDisponibilidade(Dm(), Mes(3, 1));
    EXPECT_EQ(Soma(disponibilidade.vinculos, "EMP"), Soma(despesa, "VEMP") - extraEmpenhado);
    EXPECT_EQ(Soma(disponibilidade.vinculos, "VALIQ"), Soma(despesa, "VLIQ") - extraLiquidado);

    // A link's code typed without its group narrows nothing.
    Contexto soCodigo = Mes(3, 1);
    soCodigo.vinculo = {"", "999", ""};
    const Table semGrupo = CarregaDespesaPorElemento(Dm(), soCodigo);
    EXPECT_EQ(Soma(semGrupo, "VEMP"), Soma(despesa, "VEMP"));
    EXPECT_EQ(Soma(semGrupo, "NLIQAPAGAR"), Soma(despesa, "NLIQAPAGAR"));
}

// 100,00 committed on 10 March under a classification of its own, 70,00 of it liquidated and 20,00 paid by 31 March:
// 50,00 liquidated and 30,00 not liquidated are still to pay, each in its own column; what 1 April liquidates and pays
// counts in none. The availability's link of the sheet takes the same as 50,00 liquidated and 80,00 in all to pay.
TEST_F(RelatoriosMensais, WhatIsStillToPayPrintsLiquidatedAndNotLiquidatedEachInItsColumn) {
    Insert("TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME)",
           {{"3.3.90.39.98", "3", "3", "90", "39", "98", "Serviços em teste"}});
    demo::Books books(Db());
    const demo::FichaDespesa ficha = books.Despesa(1, "3.3.90.39");
    const QString vinculo = "SELECT VINGRUPO || '|' || VINCODIGO FROM DESDIS WHERE FICHA = :f";
    const QStringList chave = Lines(vinculo, {{"f", ficha.numero}}).first().split('|');
    Contexto doVinculo = Mes(3, 1);
    doVinculo.vinculo = {chave[0], chave[1], ""};
    const auto disponibilidade = [&] {
        ImprimeDisponibilidadePorVinculo(Dm(), doVinculo);
        std::vector<Currency> somas = ::test::AmountsWith(printed.Last(), "TOTAL");
        somas.resize(5); // the cash, which the payment's account carries under a link of its own, aside
        return somas;
    };
    const std::vector<Currency> antes = disponibilidade();

    const demo::Empenho empenho =
        Empenhar(books, {.data = ::test::Day(10, 3), .ficha = ficha, .valor = 100_brl, .desdobro = "98"});
    const demo::Liquidacao liquidacao = Liquidar(books, empenho, ::test::Day(20, 3), 70_brl);
    Pagar(books, liquidacao, {.data = ::test::Day(31, 3), .valor = 20_brl});
    Pagar(books, liquidacao, {.data = ::test::Day(1, 4), .valor = 5_brl});
    Liquidar(books, empenho, ::test::Day(1, 4), 10_brl);

    ImprimeDespesaPorElemento(Dm(), Mes(3, 1));
    EXPECT_THAT(::test::AmountsWith(printed.Last(), "Serviços em teste"),
                ElementsAre(100_brl, 70_brl, 20_brl, 50_brl, 30_brl));
    // Committed, liquidated, liquidated to pay and all to pay; the total prints no paid column.
    std::vector<Currency> acrescimo = disponibilidade();
    for (size_t i = 0; i < acrescimo.size(); ++i)
        acrescimo[i] -= antes[i];
    EXPECT_THAT(acrescimo, ElementsAre(100_brl, 70_brl, 50_brl, 80_brl, testing::_));
}

// Every class of cash account is listed under its code and title, by the start of the account's balance-sheet code.
TEST_F(RelatoriosMensais, EachClassOfCashAccountHasItsCodeAndTitle) {
    const QString conta = Lines("SELECT FIRST 1 C.CONTA FROM DESCON C JOIN ORDCAI O ON O.CONTA = C.CONTA "
                                "JOIN BANCOS B ON B.BANCO = C.BANCO WHERE C.EMPRESA = 1 AND C.BALCO LIKE '3112%' "
                                "AND O.DTLAN < '2020-03-01' ORDER BY C.CONTA")
                              .first();
    const std::pair<const char*, const char*> classes[] = {
        {"3111", "TESOURARIA"},
        {"3112", "BANCOS, CONTA MOVIMENTO"},
        {"3113", "BANCOS, CONTA ESPECIAL"},
        {"3114", "APLICAÇÕES FINANCEIRAS"},
        {"3115", "OUTRAS DISPONIBILIDADES"},
        {"3121", "BANCOS, CONTA VINCULADA"},
    };
    for (const auto& [codigo, titulo] : classes) {
        Execute("UPDATE DESCON SET BALCO = :b WHERE CONTA = :c", {{"b", QString(codigo) + "01"}, {"c", conta}});
        const Table contas = CarregaDisponibilidade(Dm(), Mes(3, 1)).contas;
        const Row* linha = contas.Find({{"CONTA", conta}});
        ASSERT_NE(linha, nullptr) << codigo;
        EXPECT_EQ(linha->Text("COD") + "|" + linha->Text("TIT"), QString(codigo) + "|" + titulo);
    }
    // An account of another class of the balance sheet is no cash.
    Execute("UPDATE DESCON SET BALCO = '311601' WHERE CONTA = :c", {{"c", conta}});
    EXPECT_FALSE(CarregaDisponibilidade(Dm(), Mes(3, 1)).contas.Find({{"CONTA", conta}}));
}

// Entity 1's last bank account that moved is made a linked one (3121), of the last class of cash accounts listed.
TEST_F(RelatoriosMensais, EachLinksCashIsTheSumOfItsAccounts) {
    Execute("UPDATE DESCON SET BALCO = '312101' WHERE CONTA = (SELECT FIRST 1 C.CONTA FROM DESCON C "
            "JOIN ORDCAI O ON O.CONTA = C.CONTA WHERE C.EMPRESA = 1 AND C.BALCO = '311201' AND O.DTLAN < '2020-03-01' "
            "ORDER BY C.CONTA DESC)");
    const Disponibilidade disponibilidade = CarregaDisponibilidade(Dm(), Mes(3));
    ASSERT_TRUE(disponibilidade.contas.Find({{"COD", "3121"}}));
    ASSERT_FALSE(disponibilidade.vinculos.IsEmpty());
    for (const Row& vinculo : disponibilidade.vinculos) {
        Currency contas;
        for (const Row& conta : disponibilidade.contas) {
            if (conta.Text("VINGRUPO") == vinculo.Text("VINGRUPO") &&
                conta.Text("VINCODIGO") == vinculo.Text("VINCODIGO"))
                contas += conta.Money("SALDO");
        }
        EXPECT_EQ(vinculo.Money("SALDO"), contas) << vinculo.Text("VINGRUPO").toStdString();
        EXPECT_EQ(vinculo.Money("APAGAR"), vinculo.Money("EMP") - vinculo.Money("VAPAG"));
    }
    EXPECT_EQ(Soma(disponibilidade.vinculos, "VALIQ"), Scalar("SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES E ON "
                                                              "E.PKEMP = L.PKEMP JOIN DESDIS F "
                                                              "ON F.FICHA = E.FICHA WHERE F.EXTRA = 'N' AND L.DATAE <= "
                                                              "'2020-03-31'"));

    Contexto vinculado = Mes(3);
    vinculado.vinculo = {disponibilidade.vinculos[0].Text("VINGRUPO"), ""};
    for (const Row& vinculo : CarregaDisponibilidade(Dm(), vinculado).vinculos)
        EXPECT_EQ(vinculo.Text("VINGRUPO"), vinculado.vinculo.grupo);

    // A commitment liquidated and paid on the month's last day is in it; one of
    // the day after is not.
    const auto soma = [&](const char* coluna) { return Soma(CarregaDisponibilidade(Dm(), Mes(3)).vinculos, coluna); };
    const Currency empenhado = soma("EMP");
    const Currency liquidado = soma("VALIQ");
    const Currency pago = soma("VAPAG");
    const Currency saldo = soma("SALDO");
    demo::Books books(Db());
    const demo::FichaDespesa ficha = books.Despesa(1, "3.3.90.39");
    for (const QDate dia : {QDate(2020, 3, 31), QDate(2020, 4, 1)}) {
        const demo::Empenho empenho = Empenhar(books, {dia, ficha, 10_brl});
        Pagar(books, Liquidar(books, empenho, dia, 10_brl), {.data = dia});
    }
    EXPECT_EQ(soma("EMP"), empenhado + 10_brl);
    EXPECT_EQ(soma("VALIQ"), liquidado + 10_brl);
    EXPECT_EQ(soma("VAPAG"), pago + 10_brl);
    EXPECT_EQ(soma("SALDO"), saldo - 10_brl);
}

// Credit changes, local revenues, the cash term, expense by element and
// availability.
TEST_F(RelatoriosMensais, TheConsolidatedFiguresAreTheSumOfTheEntities) {
    const auto Totais = [&](const Contexto& contexto) {
        return std::vector<Currency>{Soma(CarregaAlteracoesOrcamentarias(Dm(), contexto), "SUPLEMENTACAO"),
                                     Soma(CarregaRendasLocais(Dm(), contexto), "ATUAL"),
                                     SaldoDeCaixa(Dm(), contexto),
                                     Soma(CarregaDespesaPorElemento(Dm(), contexto), "VEMP"),
                                     Soma(CarregaDespesaPorElemento(Dm(), contexto), "NLIQAPAGAR"),
                                     Soma(CarregaDisponibilidade(Dm(), contexto).vinculos, "EMP"),
                                     Soma(CarregaDisponibilidade(Dm(), contexto).vinculos, "SALDO")};
    };
    std::vector<Currency> somas(7);
    for (int empresa : Entidades()) {
        const std::vector<Currency> daEntidade = Totais(Mes(3, empresa));
        for (size_t i = 0; i < somas.size(); ++i)
            somas[i] += daEntidade[i];
    }
    EXPECT_EQ(Totais(Mes(3)), somas);
}

TEST_F(RelatoriosMensais, EachReportPrintsSigned) {
    const Contexto contexto = Mes(3, 1);
    ImprimeRendasLocais(Dm(), contexto);
    EXPECT_TRUE(::test::Prints(printed.Last(), "MÊS/ANO: MARÇO DE 2020"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "31 de Marco de 2020"));
    EXPECT_EQ(::test::AmountsWith(printed.Last(), "TOTAL GERAL").at(3),
              Soma(CarregaRendasLocais(Dm(), contexto), "ATUAL"));

    Contexto vinculado = contexto;
    vinculado.vinculo = {"049", "000", "Salário-Educação"};
    ImprimeDespesaPorElemento(Dm(), vinculado);
    EXPECT_TRUE(::test::Prints(printed.Last(), "GRUPO : 049 -"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "CODIGO : 000 - Salário-Educação"));
}

} // namespace
} // namespace annexes
