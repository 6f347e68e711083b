#include "annexes/avulsos/avulsos.h"

#include "annexes/mensais/mensais.h"
#include "demo/events.h"
#include "platform/base/progress.h"
#include "platform/values/number_text.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

#include <QRegularExpression>

namespace annexes {
namespace {

using namespace annexes::test;

Currency SomaDo(const Table& tabela, const QString& campo, const QString& grupo = {}) {
    Currency soma;
    for (const Row& linha : tabela)
        if (grupo.isEmpty() || linha.Text("GRUPO") == grupo)
            soma += linha.Money(campo);
    return soma;
}

class BalanceteFinanceiroTest : public ::test::SmallBooksTest {
protected:
    Contexto Mes(int mes, int empresa = 0) { return ContextoDe(Dm(), EscolhasDoMes(mes, empresa)); }
    BalanceteFinanceiro Carrega(int mes, int empresa = 0, bool reservas = true) {
        Progress progresso;
        return CarregaBalanceteFinanceiro(Dm(), Mes(mes, empresa), {.reservas = reservas}, progresso);
    }
};

// Receipts and payments of the month balance, and each month ends with the cash that the next one starts with and
// that the availability report counts. Around the end of March: a commitment of 3 February paid in part on 31 March
// and the rest on 1 April; one of 31 March paid in part that day and annulled in part the day after; and extra-budget
// receipts and payments on both days.
TEST_F(BalanceteFinanceiroTest, ReceiptsMatchPaymentsAndTheCashCarriesOver) {
    demo::Books books(Db());
    const demo::FichaDespesa ficha = books.Despesa(1, "3.3.90.39");
    const demo::ContaExtra deposito = books.Extra(1, "218810102");
    const QDate ultimo(2020, 3, 31);
    const QDate seguinte(2020, 4, 1);
    const demo::Liquidacao anterior =
        Liquidar(books, Empenhar(books, {QDate(2020, 2, 3), ficha, 100_brl}), QDate(2020, 2, 3), 100_brl);
    Pagar(books, anterior, {.data = ultimo, .valor = 40_brl});
    Pagar(books, anterior, {.data = seguinte});
    const demo::Empenho doUltimo = Empenhar(books, {ultimo, ficha, 50_brl});
    Pagar(books, Liquidar(books, doUltimo, ultimo, 30_brl), {.data = ultimo});
    AnularEmpenho(books, doUltimo, seguinte, 20_brl);
    for (const QDate dia : {ultimo, seguinte}) {
        ReceberExtra(books, {dia, deposito, 15_brl});
        PagarExtra(books, {dia, deposito, 5_brl});
    }
    // And entity 1's last bank account that moved becomes a linked one (3121), of the last class of cash that the
    // report lists.
    Insert("CONPLA (BALCO, TITCO, D_C)",
           {{"312100", "Bancos conta vinculada", "D"}, {"312101", "Contas vinculadas", "D"}});
    Execute("UPDATE DESCON SET BALCO = '312101' WHERE CONTA = (SELECT FIRST 1 C.CONTA FROM DESCON C "
            "JOIN ORDCAI O ON O.CONTA = C.CONTA WHERE C.EMPRESA = 1 AND C.BALCO = '311201' AND O.DTLAN < '2020-03-01' "
            "ORDER BY C.CONTA DESC)");
    for (int empresa : {0, 1}) {
        for (int mes = 1; mes <= 12; ++mes) {
            const BalanceteFinanceiro balancete = Carrega(mes, empresa);
            ASSERT_FALSE(balancete.receitas.IsEmpty());
            EXPECT_EQ(SomaDo(balancete.receitas, "MES"), SomaDo(balancete.despesas, "MES"))
                << "entity " << empresa << " month " << mes;
            EXPECT_EQ(SomaDo(balancete.receitas, "TOTAL"), SomaDo(balancete.despesas, "TOTAL"))
                << "entity " << empresa << " month " << mes;
            const Currency seguinte = SomaDo(balancete.despesas, "MES", "SALDOS PARA O MÊS SEGUINTE");
            EXPECT_EQ(seguinte, Soma(CarregaDisponibilidade(Dm(), Mes(mes, empresa)).vinculos, "SALDO"));
            if (mes < 12) {
                EXPECT_EQ(seguinte, SomaDo(Carrega(mes + 1, empresa).receitas, "MES", "SALDO ANTERIOR"));
            }
        }
    }
}

// The month's commitments count from its first day, to the cent however large the amount.
TEST_F(BalanceteFinanceiroTest, ExpenseByFunctionCountsTheMonthFromItsFirstDay) {
    const int ficha =
        Lines("SELECT FIRST 1 FICHA FROM DESDIS WHERE EMPRESA = 1 AND EXTRA = 'N' ORDER BY FICHA").first().toInt();
    Execute("INSERT INTO DESPES (PKEMP, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA, SUBEM, SUBEMPENHADO) "
            "VALUES (990003, 99003, 'OR', :f, '2020-03-01', 9999999999999.99, 0, 0, 0, 0)",
            {{"f", ficha}});
    const QString despesa = R"(
        SELECT SUM(D.VADEM) FROM DESPES D JOIN DESDIS F ON F.FICHA = D.FICHA
        WHERE F.EXTRA = 'N' AND F.EMPRESA = 1 AND D.DATAE %1)";
    const BalanceteFinanceiro marco = Carrega(3, 1);
    Currency mes;
    Currency total;
    for (const Row& linha : marco.despesas)
        if (linha.Text("GRUPO2") == "ORÇAMENTÁRIA") {
            mes += linha.Money("MES");
            total += linha.Money("TOTAL");
        }
    EXPECT_FALSE(mes.IsZero());
    EXPECT_EQ(mes, Scalar(despesa.arg("BETWEEN '2020-03-01' AND '2020-03-31'")));
    EXPECT_EQ(total, Scalar(despesa.arg("<= '2020-03-31'")));

    // A commitment of 1 January paid whole that day, without sub-commitments, leaves nothing more to pay.
    const auto aPagar = [&] {
        for (const Row& linha : Carrega(1, 1).receitas)
            if (linha.Text("NOME") == "DESPESA ORCAM. DO EXERCICIO A PAGAR")
                return linha.Money("MES");
        return Currency();
    };
    const Currency antes = aPagar();
    Execute("INSERT INTO DESPES (PKEMP, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, DTPAG, ANULA, SUBEM, SUBEMPENHADO) "
            "VALUES (990004, 99004, 'OR', :f, '2020-01-01', 70, 70, '2020-01-01', 0, 0, 70)",
            {{"f", ficha}});
    EXPECT_EQ(aPagar(), antes);
}

// Without the reserves, only the 'RD' commitments and what refers to one leave: the commitments that refer to none
// stay.
TEST_F(BalanceteFinanceiroTest, LeavingOutTheReservesKeepsTheOtherCommitments) {
    const int ficha =
        Lines("SELECT FIRST 1 FICHA FROM DESDIS WHERE EMPRESA = 1 AND EXTRA = 'N' ORDER BY FICHA").first().toInt();
    Execute("INSERT INTO DESPES (PKEMP, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA, SUBEM, SUBEMPENHADO) "
            "VALUES (990001, 99001, 'RD', :f, '2020-03-01', 500, 0, 0, 0, 0)",
            {{"f", ficha}});
    Execute("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA, SUBEM, SUBEMPENHADO) "
            "VALUES (990002, 990001, 99002, 'AN', :f, '2020-03-05', -200, 0, 0, 0, 0)",
            {{"f", ficha}});
    const auto funcoes = [&](bool reservas) {
        Currency total;
        for (const Row& linha : Carrega(3, 1, reservas).despesas)
            if (linha.Text("GRUPO2") == "ORÇAMENTÁRIA")
                total += linha.Money("TOTAL");
        return total;
    };
    EXPECT_EQ(funcoes(true) - funcoes(false), 300_brl);
    EXPECT_EQ(funcoes(false), Scalar("SELECT SUM(D.VADEM) FROM DESPES D JOIN DESDIS F ON F.FICHA = D.FICHA "
                                     "WHERE F.EXTRA = 'N' AND F.EMPRESA = 1 AND D.DATAE <= '2020-03-31' "
                                     "AND D.PKEMP NOT IN (990001, 990002)"));
}

TEST_F(BalanceteFinanceiroTest, PrintsTheMonthAndTheScope) {
    const std::optional<Financeiro> financeiro =
        FinanceiroDaSelecao(Dm(), Mes(3), {{"Mes", "3"}, {"Escopo", "Consolidado"}, {"Reservas", "S"}});
    ASSERT_TRUE(financeiro);
    Progress progresso;
    ImprimeBalanceteFinanceiro(Dm(), financeiro->contexto, financeiro->opcoes, progresso);
    EXPECT_TRUE(::test::Prints(printed.Last(), "BALANCETE FINANCEIRO DE MARÇO DE 2020"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "CONSOLIDADO"));
    const BalanceteFinanceiro balancete = Carrega(3);
    EXPECT_EQ(::test::AmountsWith(printed.Last(), "TOTAL DA RECEITA").at(0), SomaDo(balancete.receitas, "MES"));
}

// A missing month, entity or group stops the print with its message; a group without entities says so and prints all.
TEST_F(BalanceteFinanceiroTest, TheDialogsChoicesAreCheckedBeforePrinting) {
    Execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (77, 'GRUPO D''AGUA')");
    const struct {
        Selecao selecao;
        const char* mensagem;
        bool imprime;
    } casos[] = {
        {{{"Escopo", "Consolidado"}}, "Especifique o mês de referencia!", false},
        {{{"Mes", "3"}, {"Escopo", "Entidade"}}, "Selecione uma Entidade!", false},
        {{{"Mes", "3"}, {"Escopo", "Grupo"}}, "Selecione um Grupo de Entidades!", false},
        {{{"Mes", "3"}, {"Escopo", "Grupo"}, {"Grupo", "77"}}, "Nenhuma Empresa foi Encontrada Nesse Grupo", true},
    };
    for (const auto& caso : casos) {
        const std::optional<Financeiro> financeiro = FinanceiroDaSelecao(Dm(), Mes(3), caso.selecao);
        EXPECT_EQ(financeiro.has_value(), caso.imprime) << caso.mensagem;
        ASSERT_FALSE(messages.Shown().empty()) << caso.mensagem;
        EXPECT_TRUE(messages.Shown().back().contains(caso.mensagem)) << caso.mensagem;
        if (financeiro) {
            EXPECT_TRUE(financeiro->contexto.entidades.Consolidado());
            EXPECT_EQ(financeiro->opcoes.escopo, QString("GRUPO D'AGUA"));
        }
    }
}

// The projected year, brought back to the months it was made of, is the trial balance's expense by function. A line
// given 30.00 on 1 January, 50.00 on 31 May and 70.00 on 1 June projects (30.00 + 50.00) x 12 / 5 = 192.00 more in May,
// on either side.
TEST_F(BalanceteFinanceiroTest, TheAveragePerLineProjectsTheYearToTheMonth) {
    demo::Books books(Db());
    const demo::FichaDespesa empenhada = books.Despesa(1, "3.3.90.39");
    const demo::FichaReceita arrecadada = books.Receita(1, "1118.02.3.1");
    const auto daFicha = [&](MediaDaFicha tipo, int ficha) {
        for (const Row& linha : CarregaMediaPorFicha(Dm(), Mes(5, 1), tipo))
            if (linha.Int("FICHA") == ficha)
                return linha.Money("VALOR");
        return Currency();
    };
    const Currency despesaAntes = daFicha(MediaDaFicha::Despesa, empenhada.numero);
    const Currency receitaAntes = daFicha(MediaDaFicha::Receita, arrecadada.numero);
    for (const auto& [dia, valor] : {std::pair{QDate(2020, 1, 1), 30_brl}, std::pair{QDate(2020, 5, 31), 50_brl},
                                     std::pair{QDate(2020, 6, 1), 70_brl}}) {
        Empenhar(books, {.data = dia, .ficha = empenhada, .valor = valor});
        Arrecadar(books, {dia, arrecadada, valor});
    }
    EXPECT_EQ(daFicha(MediaDaFicha::Despesa, empenhada.numero) - despesaAntes, 192_brl);
    EXPECT_EQ(daFicha(MediaDaFicha::Receita, arrecadada.numero) - receitaAntes, 192_brl);

    for (int mes : {1, 5, 12}) {
        const Table despesa = CarregaMediaPorFicha(Dm(), Mes(mes, 1), MediaDaFicha::Despesa);
        ASSERT_FALSE(despesa.IsEmpty());
        Currency projetado;
        for (const Row& linha : despesa)
            projetado += linha.Money("VALOR");
        Currency funcoes;
        for (const Row& linha : Carrega(mes, 1).despesas)
            if (linha.Text("GRUPO2") == "ORÇAMENTÁRIA")
                funcoes += linha.Money("TOTAL");
        const Currency diferenca = projetado.MulDiv(mes, 12) - funcoes;
        EXPECT_LE(diferenca.Abs(), Currency::FromCents(despesa.RowCount())) << "month " << mes;
    }
    const Table receita = CarregaMediaPorFicha(Dm(), Mes(12), MediaDaFicha::Receita);
    EXPECT_EQ(Soma(receita, "VALOR"), Scalar("SELECT SUM(C.VAREC) FROM RECEIT C JOIN RECDIS R ON R.FICHA = C.FICHA "
                                             "WHERE R.EXTRA = 'N' AND C.DTLAN BETWEEN '2020-01-01' AND '2020-12-31'"));

    messages.WillAnswer("Escolha que tipo de Ficha", std::nullopt);
    ImprimeMediaPorFicha(Dm(), Mes(3, 1));
    EXPECT_EQ(printed.Last().title, "TCE MS - BALANCETE ANALÍTICO DA RECEITA");
    EXPECT_TRUE(::test::Prints(printed.Last(), "Média Anual dos Valores Arrecadados até o Mês"));
}

// The follow-up's increases are the credit changes of annex VIII from January, a decree of its last day included and
// one of the day after not, and its commitments those of the trial balance without the reserve commitments.
TEST_F(BalanceteFinanceiroTest, TheFollowUpAgreesWithTheCreditChangesAndTheTrialBalance) {
    const QDate dia(2020, 6, 30);
    demo::Books books(Db());
    const demo::FichaDespesa credito = books.Despesa(1, "3.3.90.39");
    for (const QDate data : {dia, dia.addDays(1)})
        Decretar(books, {.data = data, .alteracoes = {{credito, 25_brl, demo::Recurso::ExcessoDeArrecadacao}}});
    const Table fichas = CarregaAcompanhamento(Dm(), dia, {}, Entidades::Uma(1));
    ASSERT_FALSE(fichas.IsEmpty());
    Contexto periodo = Mes(6, 1);
    periodo.inicio = QDate(2020, 1, 1);
    periodo.fim = dia;
    const Table alteracoes = CarregaAlteracoesOrcamentarias(Dm(), periodo);
    EXPECT_FALSE(Soma(fichas, "ALTERMAIS").IsZero());
    EXPECT_EQ(Soma(fichas, "ALTERMAIS"), Soma(alteracoes, "SUPLEMENTACAO") + Soma(alteracoes, "ESPECIAL"));

    Currency funcoes;
    for (const Row& linha : Carrega(6, 1, false).despesas)
        if (linha.Text("GRUPO2") == "ORÇAMENTÁRIA")
            funcoes += linha.Money("TOTAL");
    EXPECT_EQ(Soma(fichas, "EMPENHO"), funcoes);
    for (const Row& ficha : fichas)
        EXPECT_EQ(ficha.Money("SALDO"), ficha.Money("DOTAC") + ficha.Money("ALTERMAIS") + ficha.Money("ALTERMENOS") -
                                            ficha.Money("TOTRESERVA") - ficha.Money("EMPENHO"));

    ImprimeAcompanhamentoDaSelecao(Dm(), Mes(6, 1), {{"Data", "30/06/2020"}, {"Escopo", "Entidade"}, {"Empresa", "1"}});
    EXPECT_TRUE(::test::Prints(printed.Last(), "Data de Referência: 30/06/2020"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "TOTAL DA UNIDADE"));
    ImprimeAcompanhamentoDaSelecao(Dm(), Mes(6, 1), {{"Escopo", "Consolidado"}});
    EXPECT_TRUE(messages.Shown().back().contains("Informe a data de Referência!!!"));
}

// On a sheet, changes of +25,00 and -7,00, 100,00 committed, 70,00 liquidated and 20,00 paid by 30 June, and as much
// again on 1 July, which counts in none: each amount moves in its own column of the sheet's printed line.
TEST_F(BalanceteFinanceiroTest, TheFollowUpPrintsEachAmountOfTheSheetInItsColumn) {
    demo::Books books(Db());
    const demo::FichaDespesa ficha = books.Despesa(1, "3.3.90.39");
    const Selecao selecao{{"Data", "30/06/2020"}, {"Escopo", "Entidade"}, {"Empresa", "1"}};
    const auto impressa = [&] {
        ImprimeAcompanhamentoDaSelecao(Dm(), Mes(6, 1), selecao);
        const QStringList linhas =
            ::test::BodyLines(printed.Last()).filter(QRegularExpression(QString("^%1\\|").arg(ficha.numero)));
        std::vector<Currency> valores;
        for (const QString& celula : linhas.value(0).split('|').mid(2))
            valores.push_back(ParseMoney(celula).value_or(Currency()));
        return valores;
    };
    const std::vector<Currency> antes = impressa();
    ASSERT_EQ(antes.size(), 9u);
    for (const QDate dia : {QDate(2020, 6, 30), QDate(2020, 7, 1)}) {
        Decretar(books,
                 {.data = dia, .alteracoes = {{ficha, 25_brl, demo::Recurso::ExcessoDeArrecadacao}, {ficha, -7_brl}}});
        const demo::Empenho empenho = Empenhar(books, {.data = dia, .ficha = ficha, .valor = 100_brl});
        Pagar(books, Liquidar(books, empenho, dia, 70_brl), {.data = dia, .valor = 20_brl});
    }
    std::vector<Currency> acrescimo = impressa();
    ASSERT_EQ(acrescimo.size(), 9u);
    for (size_t i = 0; i < acrescimo.size(); ++i)
        acrescimo[i] -= antes[i];
    // Dotation, +, -, its balance, reserves, committed, free balance, liquidated, paid.
    EXPECT_THAT(acrescimo,
                testing::ElementsAre(0_brl, 25_brl, -7_brl, 18_brl, 0_brl, 100_brl, -82_brl, 70_brl, 20_brl));
}

// The demo's reserve of 1,800.00 of 8 June on a sheet of consumables, 1,200.00 of it committed on 15 June, and the
// 'RD' commitment of 900.00 of that day, released on 16 November. What stays reserved is the 600.00 not yet drawn and
// the 'RD' commitment: 1,500.00 in June, and the free balance is what is left after it and the commitments.
TEST_F(BalanceteFinanceiroTest, TheFollowUpShowsTheReserveWhatWasDrawnOnItAndTheReserveCommitment) {
    const int ficha = Scalar("SELECT FICHA FROM RESERVA").Int();
    const auto daFicha = [&](QDate dia) -> std::optional<Row> {
        for (const Row& linha : CarregaAcompanhamento(Dm(), dia, {}, Entidades::Uma(1)))
            if (linha.Int("FICHA") == ficha)
                return linha;
        return std::nullopt;
    };
    // The reserve counts from its own day.
    EXPECT_EQ(daFicha(QDate(2020, 6, 7))->Money("RESERVA"), 0_brl);
    EXPECT_EQ(daFicha(QDate(2020, 6, 8))->Money("RESERVA"), 1'800_brl);
    const std::optional<Row> junho = daFicha(QDate(2020, 6, 30));
    ASSERT_TRUE(junho);
    EXPECT_EQ(junho->Money("RESERVA"), 1'800_brl);
    EXPECT_EQ(junho->Money("RESERVAEMP"), 1'200_brl);
    EXPECT_EQ(junho->Money("EMPENHORD"), 900_brl);
    EXPECT_EQ(junho->Money("TOTRESERVA"), 1'500_brl);
    EXPECT_EQ(junho->Money("SALDO"), junho->Money("SALDODOT") - 1'500_brl - junho->Money("EMPENHO"));
    ImprimeAcompanhamentoDaSelecao(Dm(), Mes(6, 1), {{"Data", "30/06/2020"}, {"Escopo", "Entidade"}, {"Empresa", "1"}});
    const QStringList impressa =
        ::test::BodyLines(printed.Last()).filter(QRegularExpression(QString("^%1\\|").arg(ficha))).value(0).split('|');
    ASSERT_EQ(impressa.size(), 11);
    EXPECT_EQ(impressa[6], "1.500,00");
    const std::optional<Row> dezembro = daFicha(QDate(2020, 12, 31));
    ASSERT_TRUE(dezembro);
    EXPECT_EQ(dezembro->Money("EMPENHORD"), 0_brl);
    EXPECT_EQ(dezembro->Money("TOTRESERVA"), 600_brl);
}

// On the demo books, whose events post the suite's own journal beside the court's.
class AnaliseDaExecucaoTest : public ::test::SmallBooksTest {
protected:
    Table Carrega(int mes) { return CarregaAnaliseDaExecucao(Dm(), ContextoDe(Dm(), EscolhasDoMes(mes, 1))); }
    static const Row* Linha(const Table& linhas, const QString& balco) {
        for (const Row& linha : linhas)
            if (linha.Text("BALCO") == balco)
                return &linha;
        return nullptr;
    }
    static Currency Saldo(const Table& linhas, const QString& balco) {
        const Row* linha = Linha(linhas, balco);
        return linha ? linha->Money("DEVSAL") + linha->Money("CRESAL") : Currency();
    }
};

// Each month's closing keeps the debits equal to the credits and leaves nothing in the period's result; December
// closes the budget, the year's payables and the committed funds to zero; the journal is read, never written.
TEST_F(AnaliseDaExecucaoTest, TheClosingsBalanceAndDecemberClosesTheAccountsToZero) {
    const QString diario = "SELECT COUNT(*) || '/' || SUM(DEBIT) || '/' || SUM(CREDI) FROM CONDIA";
    const QString antes = Lines(diario).first();
    for (int mes = 1; mes <= 11; ++mes) {
        const Table linhas = Carrega(mes);
        EXPECT_FALSE(Soma(linhas, "T_DEVMOV").IsZero()) << "month " << mes;
        EXPECT_EQ(Soma(linhas, "T_DEVMOV"), Soma(linhas, "T_CREMOV")) << "month " << mes;
        ASSERT_NE(Linha(linhas, "491101"), nullptr);
        EXPECT_EQ(Saldo(linhas, "491101"), 0_brl) << "month " << mes;
    }

    const Table dezembro = Carrega(12);
    for (const char* conta : {"325101", "242101", "151101", "152101", "161101", "162101", "153101", "163101"}) {
        ASSERT_NE(Linha(dezembro, conta), nullptr) << conta;
        EXPECT_EQ(Saldo(dezembro, conta), 0_brl) << conta;
    }
    // The year's payables move to the carried commitments, the committed funds to the available ones.
    const QString ate =
        "SELECT SUM(CREDI - DEBIT) FROM CONDIA WHERE EMPRESA = 1 AND BALCO = :b AND IE NOT IN (34, 35, 36)";
    EXPECT_EQ(Linha(dezembro, "325101")->Money("DEVMOV"),
              Scalar("SELECT SUM(DEBIT) FROM CONDIA WHERE EMPRESA = 1 AND BALCO = '325101' AND IE NOT IN (34, 35, 36) "
                     "AND DATAE >= '2020-12-01'")
                      .Money() +
                  Scalar(ate, {{"b", "325101"}}).Money());
    EXPECT_EQ(Linha(dezembro, "241101")->Money("CREMOV"),
              Scalar("SELECT SUM(CREDI) FROM CONDIA WHERE EMPRESA = 1 AND BALCO = '241101' AND IE NOT IN (34, 35, 36) "
                     "AND DATAE >= '2020-12-01'")
                      .Money() +
                  Scalar(ate, {{"b", "242101"}}).Money());
    EXPECT_EQ(Lines(diario).first(), antes);
}

// December's result of the budget is the revenue collected less the expense committed, as the receipts and the
// commitments of the year's budget sheets have them, for all entities and for one.
TEST_F(AnaliseDaExecucaoTest, DecemberTakesTheResultAsTheRevenueCollectedLessTheExpenseCommitted) {
    for (const int empresa : {0, 1}) {
        const Table linhas = CarregaAnaliseDaExecucao(Dm(), ContextoDe(Dm(), EscolhasDoMes(12, empresa)));
        const db::Parameters daEntidade{{"empresa", empresa}};
        const Currency arrecadada = Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA "
                                           "WHERE F.EXTRA = 'N' AND :empresa IN (0, F.EMPRESA)",
                                           daEntidade)
                                        .Money();
        const Currency empenhada = Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                                          "WHERE F.EXTRA = 'N' AND :empresa IN (0, F.EMPRESA)",
                                          daEntidade)
                                       .Money();
        ASSERT_TRUE(arrecadada.IsPositive() && empenhada.IsPositive()) << empresa;
        ASSERT_NE(arrecadada, empenhada) << empresa;
        EXPECT_EQ(Saldo(linhas, "1321") - Saldo(linhas, "1421"), arrecadada - empenhada) << empresa;
    }
}

// A loss of the period equal to the opening's 351101 closes through the "less than" row: 351101 is credited by it.
TEST_F(AnaliseDaExecucaoTest, ALossEqualToTheOpeningClosesAsTheSmallerOne) {
    const QString soma = "SELECT COALESCE(SUM(%1), 0) FROM CONDIA WHERE EMPRESA = 1 AND BALCO = :b AND IE <> 35 AND %2";
    const Currency a351 = Scalar(soma.arg("DEBIT - CREDI", "DATAE = '2020-01-01'"), {{"b", "351101"}}).Money();
    const Currency a491 = Scalar(soma.arg("DEBIT - CREDI", "DATAE <= '2020-03-31'"), {{"b", "491101"}}).Money();
    ASSERT_TRUE(a351.IsPositive());
    // One more entry on 491101 leaves its balance at -A351, so that the loss equals the opening exactly.
    const Currency ajuste = a491 + a351;
    Execute(
        "INSERT INTO CONDIA (EMPRESA, BALCO, DATAE, DEBIT, CREDI, IE) VALUES (1, '491101', '2020-03-15', :d, :c, 1)",
        {{"d", ajuste.IsNegative() ? -ajuste : Currency()}, {"c", ajuste.IsNegative() ? Currency() : ajuste}});

    const Table linhas = Carrega(3);
    const Row* conta = Linha(linhas, "351101");
    ASSERT_NE(conta, nullptr);
    const QString marco = "DATAE BETWEEN '2020-03-01' AND '2020-03-31'";
    EXPECT_EQ(conta->Money("CREMOV"), Scalar(soma.arg("CREDI", marco), {{"b", "351101"}}).Money() + a351);
    EXPECT_EQ(conta->Money("DEVMOV"), Scalar(soma.arg("DEBIT", marco), {{"b", "351101"}}).Money());
}

// Without budget revenue in the year but the journal's own closings, of either kind, December moves nothing from
// 163101 to 153101.
TEST_F(AnaliseDaExecucaoTest, OnlyTheYearsOwnEntriesOfTheRevenueAccountsCloseTheCommittedExpense) {
    Execute("DELETE FROM CONDIA WHERE EMPRESA = 1 AND (BALCO LIKE '1511%' OR BALCO LIKE '1521%')");
    for (const int ie : {34, 36}) {
        Execute(
            "INSERT INTO CONDIA (EMPRESA, BALCO, DATAE, DEBIT, CREDI, IE) VALUES (1, '151101', '2020-12-31', 0, 10, "
            ":ie)",
            {{"ie", ie}});
        const Table linhas = Carrega(12);
        Execute("DELETE FROM CONDIA WHERE EMPRESA = 1 AND BALCO = '151101'");
        const Row* empenhada = Linha(linhas, "163101");
        ASSERT_NE(empenhada, nullptr);
        EXPECT_EQ(empenhada->Money("DEVMOV"),
                  Scalar("SELECT COALESCE(SUM(DEBIT), 0) FROM CONDIA WHERE EMPRESA = 1 AND BALCO = '163101' "
                         "AND IE NOT IN (34, 35, 36) AND DATAE >= '2020-12-01'")
                      .Money())
            << ie;
    }
}

// The month's closing at its limits: a result of nothing still closes the economic system, with zeros; a gain equal to
// the opening of 361101 closes through the "up to" rows, 494 against 361101 and, as 351101 opened too, 482 against it.
TEST_F(AnaliseDaExecucaoTest, TheMonthsClosingAtItsLimits) {
    const QString soma = "SELECT COALESCE(SUM(%1), 0) FROM CONDIA WHERE EMPRESA = 1 AND BALCO = :b AND IE <> 35 AND %2";
    const Currency a361 = Scalar(soma.arg("CREDI - DEBIT", "DATAE = '2020-01-01'"), {{"b", "361101"}}).Money();
    const Currency a351 = Scalar(soma.arg("DEBIT - CREDI", "DATAE = '2020-01-01'"), {{"b", "351101"}}).Money();
    ASSERT_TRUE(a361.IsPositive());
    ASSERT_FALSE(a351.IsZero());
    ASSERT_FALSE((a351 + a361).IsZero());
    const auto lancamento = [](const Row& linha) {
        return QStringList{linha.Text("IMP"), linha.Text("BALCO"), linha.Text("HISTO"),
                           FormatMoney(linha.Money("DEBIT")), FormatMoney(linha.Money("CREDI"))}
            .join('|');
    };
    const QString v = FormatMoney(a361);
    const struct {
        const char* caso;
        Currency a491;
        QStringList esperados;
    } casos[] = {
        {"nothing", {}, {"701|491101|492|0,00|0,00", "701|451101|491|0,00|0,00"}},
        {"a gain equal to the opening",
         a361,
         {"700|391101|484|0,00|" + v, "700|361101|494|" + v + "|0,00", "700|391101|484|0,00|" + v,
          "700|351101|482|" + v + "|0,00", "701|491101|492|0,00|" + v, "701|451101|491|" + v + "|0,00"}},
    };
    for (const auto& caso : casos) {
        const Currency ajuste =
            caso.a491 - Scalar(soma.arg("DEBIT - CREDI", "DATAE <= '2020-03-31'"), {{"b", "491101"}}).Money();
        Execute("INSERT INTO CONDIA (EMPRESA, BALCO, DATAE, DEBIT, CREDI, IE) "
                "VALUES (1, '491101', '2020-03-15', :d, :c, 1)",
                {{"d", ajuste.IsNegative() ? Currency() : ajuste}, {"c", ajuste.IsNegative() ? -ajuste : Currency()}});
        QStringList lancamentos;
        for (const Row& linha : CarregaFechamentoSimulado(Dm(), ContextoDe(Dm(), EscolhasDoMes(3, 1))))
            if (linha.IsNull("TITCO"))
                lancamentos << lancamento(linha);
        EXPECT_EQ(lancamentos, caso.esperados) << caso.caso;
    }
}

// The entries the monthly closing writes: each block headed by its title, every row numbered in turn, each entry with
// its history code, on the month's last day. A month's result 491101 closes against 451101 or 461101.
TEST_F(AnaliseDaExecucaoTest, TheMonthlyClosingEntriesCarryTheirBlocksHistoriesAndNumbers) {
    const Table fechamento = CarregaFechamentoSimulado(Dm(), ContextoDe(Dm(), EscolhasDoMes(3, 1)));
    ASSERT_GE(fechamento.RowCount(), 4);
    QStringList titulos;
    for (int i = 0; i < fechamento.RowCount(); ++i) {
        const Row& linha = fechamento[i];
        EXPECT_EQ(linha.Int("SEQUENCIA"), i + 1);
        EXPECT_EQ(linha.Int("SEQ"), i + 1);
        EXPECT_EQ(linha.Int("IE"), 35);
        EXPECT_EQ(linha.Date("DATAE"), QDate(2020, 3, 31));
        if (!linha.IsNull("TITCO")) {
            titulos << QString("%1 %2").arg(linha.Int("IMP")).arg(linha.Text("TITCO"));
            EXPECT_TRUE(linha.IsNull("BALCO") && linha.IsNull("DEBIT") && linha.IsNull("CREDI"));
        } else {
            EXPECT_FALSE(linha.IsNull("HISTO")) << linha.Text("BALCO").toStdString();
        }
    }
    EXPECT_EQ(titulos, (QStringList{"700 SISTEMA PATRIMONIAL", "701 SISTEMA ECONOMICO"}));
    EXPECT_EQ(fechamento[0].Text("TITCO"), "SISTEMA PATRIMONIAL");

    const Currency a491 = Scalar("SELECT COALESCE(SUM(DEBIT - CREDI), 0) FROM CONDIA WHERE EMPRESA = 1 "
                                 "AND BALCO = '491101' AND IE <> 35 AND DATAE <= '2020-03-31'")
                              .Money();
    const auto lancamento = [](const Row& linha) {
        return QStringList{linha.Text("IMP"), linha.Text("BALCO"), linha.Text("HISTO"),
                           FormatMoney(linha.Money("DEBIT")), FormatMoney(linha.Money("CREDI"))}
            .join('|');
    };
    const int n = fechamento.RowCount();
    const QString valor = FormatMoney(a491.Abs());
    const QStringList esperados =
        a491.IsNegative() ? QStringList{"701|491101|469|" + valor + "|0,00", "701|461101|470|0,00|" + valor}
                          : QStringList{"701|491101|492|0,00|" + valor, "701|451101|491|" + valor + "|0,00"};
    EXPECT_EQ((QStringList{lancamento(fechamento[n - 2]), lancamento(fechamento[n - 1])}), esperados);
}

// December's year-end blocks follow the month's, numbered from 800: the budget's, whose result moves from 153101 to
// 132101 (a surplus) or 142101 (a deficit, or nothing) with what it came to in its description; the payables' of 325101
// at 801; and the financial one two numbers on.
TEST_F(AnaliseDaExecucaoTest, TheYearEndEntriesCarryTheirBlocksAndDescriptions) {
    const QString ate = "SELECT COALESCE(SUM(%1), 0) FROM CONDIA WHERE EMPRESA = 1 AND BALCO = '%2' "
                        "AND IE NOT IN (34, 35, 36) AND DATAE <= '2020-12-31'";
    const auto saldo = [&](const char* lado, const char* conta) { return Scalar(ate.arg(lado, conta)).Money(); };
    // As 1234,56, without thousands.
    const auto numero = [](Currency valor) { return QString::number(valor.ToDouble(), 'f', 2).replace('.', ','); };
    const auto linhaDe = [](const Table& fechamento, const QString& conta, int imp) -> const Row* {
        for (const Row& linha : fechamento)
            if (linha.Text("BALCO") == conta && linha.Int("IMP") == imp)
                return &linha;
        return nullptr;
    };
    const Currency a163 = saldo("CREDI - DEBIT", "163101");
    const Currency a153 = saldo("DEBIT - CREDI", "153101");
    const Currency folga = (a163 - a153).Abs() + 1'000_brl;
    const struct {
        const char* caso;
        Currency debito; // one more entry on 153101, which turns the result either way
        Currency credito;
    } casos[] = {{"surplus", folga, {}},
                 {"deficit", {}, folga},
                 // Revenue equal to the expense is a deficit of nothing.
                 {"equal", a163 > a153 ? a163 - a153 : Currency(), a153 > a163 ? a153 - a163 : Currency()}};
    for (const auto& caso : casos) {
        Execute("INSERT INTO CONDIA (EMPRESA, BALCO, DATAE, DEBIT, CREDI, IE) "
                "VALUES (1, '153101', '2020-12-15', :d, :c, 1)",
                {{"d", caso.debito}, {"c", caso.credito}});
        const Table fechamento = CarregaFechamentoSimulado(Dm(), ContextoDe(Dm(), EscolhasDoMes(12, 1)));
        Execute("DELETE FROM CONDIA WHERE EMPRESA = 1 AND BALCO = '153101' AND DATAE = '2020-12-15' AND IE = 1");
        QStringList titulos;
        for (int i = 0; i < fechamento.RowCount(); ++i) {
            const Row& linha = fechamento[i];
            EXPECT_EQ(linha.Int("SEQUENCIA"), i + 1) << caso.caso;
            EXPECT_EQ(linha.Int("IE"), linha.Int("IMP") >= 800 ? 36 : 35) << caso.caso;
            if (!linha.IsNull("TITCO"))
                titulos << QString("%1 %2").arg(linha.Int("IMP")).arg(linha.Text("TITCO"));
        }
        const Currency a325 = saldo("CREDI - DEBIT", "325101");
        const Currency a242 = saldo("CREDI - DEBIT", "242101");
        ASSERT_FALSE(a325.IsZero());
        ASSERT_FALSE(a242.IsZero());
        EXPECT_EQ(titulos, (QStringList{"700 SISTEMA PATRIMONIAL", "701 SISTEMA ECONOMICO", "800 SISTEMA ORCAMENTARIO",
                                        "801 SISTEMA PATRIMONIAL", "803 SISTEMA FINANCEIRO"}))
            << caso.caso;

        const Currency a153Caso = a153 + caso.debito - caso.credito;
        const bool superavit = a163 < a153Caso;
        const Currency resultado = (a153Caso - a163).Abs();
        const Row* transferido = linhaDe(fechamento, superavit ? "132101" : "142101", 800);
        ASSERT_NE(transferido, nullptr) << caso.caso;
        EXPECT_TRUE(transferido->IsNull("HISTO"));
        EXPECT_EQ(transferido->Money(superavit ? "DEBIT" : "CREDI"), resultado);
        EXPECT_EQ(transferido->Text("DISCRI"),
                  "Valor transf. da conta 153101-Receita Arrecadada, resultado da exec financ/orcam a saber: Receita "
                  "Arrec:" +
                      numero(a153Caso) + " Despesa Realizd:" + numero(a163) +
                      (superavit ? "  Superav Verif:" : "  Deficit Verif:") + numero(resultado))
            << caso.caso;
        const Row& seguinte = fechamento[transferido->Int("SEQUENCIA")];
        EXPECT_EQ(seguinte.Text("BALCO") + "|" + seguinte.Text("HISTO"), superavit ? "153101|476" : "153101|477");
        EXPECT_EQ(seguinte.Money(superavit ? "CREDI" : "DEBIT"), resultado);

        const Row* empenhada = linhaDe(fechamento, "163101", 800);
        ASSERT_NE(empenhada, nullptr);
        EXPECT_EQ(empenhada->Text("HISTO"), "472");
        EXPECT_EQ(empenhada->Money("DEBIT"), a163);
        for (const Row& linha : fechamento) {
            if (linha.Text("BALCO").startsWith("1611") || linha.Text("BALCO").startsWith("1521")) {
                EXPECT_EQ(linha.Text("HISTO"), "471") << linha.Text("BALCO").toStdString();
            }
        }

        const Row* apurado = linhaDe(fechamento, "325101", 801);
        ASSERT_NE(apurado, nullptr);
        EXPECT_EQ(apurado->Money("DEBIT"), a325);
        EXPECT_TRUE(apurado->IsNull("HISTO"));
        int aPagar = 0;
        for (const Row& linha : fechamento) {
            if (!linha.Text("BALCO").startsWith("3211"))
                continue;
            ++aPagar;
            EXPECT_EQ(linha.Int("IMP"), 801);
            EXPECT_FALSE(linha.IsNull("TIPO"));
            EXPECT_EQ(linha.Text("DISCRI"),
                      linha.Text("BALCO") == "321105" ? "Empenhada no exercício" : "Parte transf. da conta 325101");
        }
        EXPECT_GT(aPagar, 0);
        const Row* financeiro = linhaDe(fechamento, "242101", 803);
        ASSERT_NE(financeiro, nullptr);
        EXPECT_EQ(financeiro->Money("DEBIT"), a242);
        EXPECT_EQ(financeiro->Text("DISCRI"), "Saldo desta conta transferido para conta 241101");
        EXPECT_EQ(linhaDe(fechamento, "241101", 803)->Text("DISCRI"), "Saldo Transferido da conta 242101");
    }
}

// The year's payables are what its commitments leave unpaid on 31 December, on the account of their class. Committed
// that day: 100.00 of services, 60.00 of it paid that day, leaves 40.00 more on 321102; 2.00 of salaries and 8.00 of
// the employer's contributions to the own scheme (3.1.91.13, just outside the class of 3.1.90.13), 1.00 of each paid,
// 8.00 on 321104; and 4.00 of the employer's contributions to the general scheme (3.1.90.13), 1.00 paid, 3.00 on
// 321105.
TEST_F(AnaliseDaExecucaoTest, TheYearsPayablesCountTheLastDaysCommitmentsAndPaymentsByClass) {
    const auto aPagar = [&] {
        std::map<QString, Currency> contas;
        for (const Row& linha : CarregaFechamentoSimulado(Dm(), ContextoDe(Dm(), EscolhasDoMes(12))))
            if (linha.Text("BALCO").startsWith("3211"))
                contas[linha.Text("BALCO")] += linha.Money("CREDI");
        return contas;
    };
    std::map<QString, Currency> esperado = aPagar();
    const QDate dia(2020, 12, 31);
    demo::Books books(Db());
    const demo::Empenho servicos =
        Empenhar(books, {.data = dia, .ficha = books.Despesa(1, "3.3.90.39"), .valor = 100_brl});
    Pagar(books, Liquidar(books, servicos, dia, 100_brl), {.data = dia, .valor = 60_brl});
    for (const auto& [catec, valor] :
         {std::pair{"3.1.90.11", 2_brl}, std::pair{"3.1.91.13", 8_brl}, std::pair{"3.1.90.13", 4_brl}}) {
        // 1.00 of each paid that day.
        const demo::Empenho empenho = Empenhar(books, {.data = dia, .ficha = books.Despesa(5, catec), .valor = valor});
        Pagar(books, Liquidar(books, empenho, dia, valor), {.data = dia, .valor = 1_brl});
    }
    esperado["321102"] += 40_brl;
    esperado["321104"] += 8_brl;
    esperado["321105"] += 3_brl;
    EXPECT_EQ(aPagar(), esperado);
}

// Without a balance in 325101 there is no year-end patrimonial block, and the financial one is numbered 802.
TEST_F(AnaliseDaExecucaoTest, WithoutPayablesTheFinancialBlockIs802) {
    Execute("DELETE FROM CONDIA WHERE BALCO = '325101'");
    const Table fechamento = CarregaFechamentoSimulado(Dm(), ContextoDe(Dm(), EscolhasDoMes(12, 1)));
    QStringList titulos;
    for (const Row& linha : fechamento)
        if (!linha.IsNull("TITCO"))
            titulos << QString("%1 %2").arg(linha.Int("IMP")).arg(linha.Text("TITCO"));
    EXPECT_EQ(titulos, (QStringList{"700 SISTEMA PATRIMONIAL", "701 SISTEMA ECONOMICO", "800 SISTEMA ORCAMENTARIO",
                                    "802 SISTEMA FINANCEIRO"}));
}

// March's movement runs from its first day to its last: entries of 1.00 on 1 March, 2.00 on 31 March and 4.00 on
// 1 April, each debiting the current accounts against the deposits, add 3.00 to March's movement and nothing before it.
TEST_F(AnaliseDaExecucaoTest, TheMonthsMovementRunsFromItsFirstDayToItsLast) {
    const auto contas = [&] {
        const Table linhas = Carrega(3);
        const Row* bancos = Linha(linhas, "311201");
        const Row* depositos = Linha(linhas, "323101");
        if (!bancos || !depositos)
            return std::vector<Currency>{};
        return std::vector<Currency>{bancos->Money("DEVANT"), bancos->Money("DEVMOV"), depositos->Money("CREANT"),
                                     depositos->Money("CREMOV")};
    };
    std::vector<Currency> esperado = contas();
    ASSERT_EQ(esperado.size(), 4u);
    for (const auto& [dia, valor] : {std::pair{QDate(2020, 3, 1), 1_brl}, std::pair{QDate(2020, 3, 31), 2_brl},
                                     std::pair{QDate(2020, 4, 1), 4_brl}})
        for (const auto& [conta, debito, credito] :
             {std::tuple{"311201", valor, Currency()}, std::tuple{"323101", Currency(), valor}})
            Execute("INSERT INTO CONDIA (EMPRESA, BALCO, DATAE, DEBIT, CREDI, IE) VALUES (1, :b, :d, :db, :cr, 1)",
                    {{"b", conta}, {"d", dia}, {"db", debito}, {"cr", credito}});
    esperado[1] += 3_brl;
    esperado[3] += 3_brl;
    EXPECT_EQ(contas(), esperado);
}

// In January the opening is the previous balance and no movement; a line that holds others stays out of the total.
TEST_F(AnaliseDaExecucaoTest, JanuaryOpensWithTheFirstDayAndTotalsCountEachAmountOnce) {
    const Table janeiro = Carrega(1);
    const QString contaAte = "SELECT SUM(%1) FROM CONDIA WHERE EMPRESA = 1 AND BALCO = :b AND IE <> 35 AND %2";
    for (const char* conta : {"311201", "351101"}) {
        const Row* linha = Linha(janeiro, conta);
        ASSERT_NE(linha, nullptr) << conta;
        EXPECT_FALSE(linha->Money("DEVANT").IsZero()) << conta;
        EXPECT_EQ(linha->Money("DEVANT"),
                  Scalar(contaAte.arg("DEBIT - CREDI", "DATAE <= '2020-01-01'"), {{"b", conta}}));
        EXPECT_EQ(linha->Money("DEVMOV"),
                  Scalar(contaAte.arg("DEBIT", "DATAE BETWEEN '2020-01-02' AND '2020-01-31'"), {{"b", conta}}).Money());
    }
    // The opening of 1 January is what the monthly closing weighs the result against.
    EXPECT_FALSE(Linha(janeiro, "361101")->Money("CREANT").IsZero());
    for (const Row& linha : janeiro)
        if (!linha.Bool("TOTALIZA")) {
            EXPECT_TRUE(linha.Text("BALCO").size() > 1 && linha.Text("BALCO").size() < 6)
                << linha.Text("BALCO").toStdString();
        }

    ImprimeAnaliseDaExecucao(Dm(), ContextoDe(Dm(), EscolhasDoMes(3, 1)));
    EXPECT_TRUE(::test::Prints(printed.Last(), "TOTAL DO SISTEMA"));
    EXPECT_TRUE(::test::Prints(printed.Last(), "Variações ativas e passivas"));
}

} // namespace
} // namespace annexes
