#include "demo/events.h"

#include "platform/base/error.h"
#include "tests/demo/coherence.h"
#include "tests/support/suite.h"

namespace demo {
namespace {

using test::Day;
using testing::ElementsAre;
using testing::IsEmpty;

// Whatever a test does, the books must still agree with themselves.
class Events : public test::EmptyBooksTest {
protected:
    void TearDown() override { EXPECT_THAT(test::Incoherences(Db()), IsEmpty()); }

    // What the days after the opening did to the patrimonial accounts, debits positive.
    QStringList Patrimony() {
        return Lines(R"(
            SELECT BALCO, SUM(DEBIT - CREDI) FROM CONDIA_TCE WHERE DATAE > DATE '2020-01-02' AND BALCO < '5'
            GROUP BY 1 HAVING SUM(DEBIT - CREDI) <> 0 ORDER BY 1)");
    }
    QStringList Situation(const Empenho& empenho) {
        return Lines("SELECT VADEM, VALIQ, VAPAG FROM CALCULA_SITUACAO(DATE '2020-12-31') WHERE PKEMP = :pkemp",
                     {{"pkemp", empenho.pkemp}});
    }
    NovoEmpenho Service(Currency valor) { return {Day(5, 3), books.Despesa(1, "3.3.90.39"), valor}; }

    Books books{Db()};
};

TEST_F(Events, AnExpenseGoesThroughItsStages) {
    const Empenho empenho = Empenhar(books, Service(1'000_brl));
    Reforcar(books, empenho, Day(6, 3), 200_brl);
    const Liquidacao liquidacao = Liquidar(books, empenho, Day(9, 3), 700_brl);
    AnularLiquidacao(books, liquidacao, Day(10, 3), 50_brl);
    Pagar(books, liquidacao,
          {.data = Day(12, 3),
           .valor = 600_brl,
           .retencoes = {{books.Extra(1, "218810108"), 18.25_brl}},
           .saques = {{books.Banco("102"), 500_brl}, {books.Banco("101"), 81.75_brl}}});
    AnularEmpenho(books, empenho, Day(13, 3), 150_brl);

    EXPECT_EQ(empenho.numero, 1);
    EXPECT_THAT(Situation(empenho), ElementsAre("1050|650|600"));
    EXPECT_THAT(Patrimony(), ElementsAre("111110100|-81,75", "111111900|-500", "213110101|-50", "218810108|-18,25",
                                         "332319900|650"));
    EXPECT_THAT(Lines("SELECT VALOR FROM NOTA ORDER BY NUMSUB"), ElementsAre("700", "-50"));
}

TEST_F(Events, AnAnnulledOrderLeavesTheDebtAndReversesItsRetention) {
    const Pagamento pagamento = EmpenharEPagar(books, Service(400_brl), {{books.Extra(1, "218810104"), 400_brl}});
    AnularPagamento(books, pagamento, Day(20, 3));

    EXPECT_THAT(Patrimony(), ElementsAre("213110101|-400", "332319900|400"));
    EXPECT_THAT(Lines("SELECT NUMSUB, NUMSUBA, VAPAG FROM DESSUB ORDER BY 1"), ElementsAre("1|null|400", "2|1|-400"));
    EXPECT_THAT(Lines("SELECT NLANC, NLANC_ANULA, VAREC FROM RECEIT ORDER BY 1"),
                ElementsAre("1|null|400", "2|1|-400"));
    EXPECT_THROW(AnularPagamento(books, pagamento, Day(21, 3)), Error);
}

TEST_F(Events, TheReturnOfAnAdvanceUndoesAllThreeStages) {
    NovoEmpenho novo = Service(300_brl);
    novo.tipo = TipoDeEmpenho::Adiantamento;
    const Pagamento adiantamento = EmpenharEPagar(books, novo);
    DevolverAdiantamento(books, adiantamento, Day(25, 3), 70.10_brl);

    EXPECT_THAT(Situation(adiantamento.liquidacao.empenho), ElementsAre("229,9|229,9|229,9"));
    EXPECT_THAT(Patrimony(), ElementsAre("111111900|-229,9", "332319900|229,9"));
    EXPECT_THAT(Lines("SELECT E.TPEM, C.CONTA FROM DESPES E JOIN ORDCRE C ON C.ORDCRE = E.ORDCRE"),
                ElementsAre("DA|102"));
}

TEST_F(Events, NoStageOutrunsTheOneBefore) {
    const Empenho empenho = Empenhar(books, Service(100_brl));
    const Liquidacao liquidacao = Liquidar(books, empenho, Day(6, 3), 60_brl);
    const Pagamento pagamento = Pagar(books, liquidacao, {Day(7, 3), 45_brl});
    const Recebimento recebimento = Arrecadar(books, {Day(7, 3), books.Receita(1, "1118.02.3.1"), 50_brl});

    EXPECT_THROW(Liquidar(books, empenho, Day(8, 3), 40.01_brl), Error);
    EXPECT_THROW(AnularEmpenho(books, empenho, Day(8, 3), 40.01_brl), Error);
    EXPECT_THROW(Pagar(books, liquidacao, {Day(8, 3), 15.01_brl}), Error);
    EXPECT_THROW(Pagar(books, liquidacao, {.data = Day(8, 3), .saques = {{books.Banco(1), 14_brl}}}), Error);
    EXPECT_THROW(AnularLiquidacao(books, liquidacao, Day(8, 3), 15.01_brl), Error);
    // Nor is any dated before the document it acts on.
    EXPECT_THROW(Reforcar(books, empenho, Day(4, 3), 1_brl), Error);
    EXPECT_THROW(AnularEmpenho(books, empenho, Day(4, 3), 1_brl), Error);
    EXPECT_THROW(Liquidar(books, empenho, Day(4, 3), 1_brl), Error);
    EXPECT_THROW(AnularLiquidacao(books, liquidacao, Day(5, 3), 1_brl), Error);
    EXPECT_THROW(Pagar(books, liquidacao, {Day(5, 3), 1_brl}), Error);
    EXPECT_THROW(AnularPagamento(books, pagamento, Day(6, 3)), Error);
    EXPECT_THROW(Estornar(books, recebimento, Day(6, 3)), Error);
    EXPECT_THAT(Situation(empenho), ElementsAre("100|60|45"));
    EXPECT_EQ(Scalar("SELECT SUM(VAREC) FROM RECEIT"), 50_brl);
}

TEST_F(Events, OnlyACommitmentOfTheYearIsReinforced) {
    EXPECT_THROW(Reforcar(books, RestosAbertos(books).front().empenho, Day(5, 3), 1_brl), Error);
    const Pagamento saida = PagarExtra(books, {Day(5, 3), books.Extra(1, "218810401"), 90_brl});
    EXPECT_THROW(Reforcar(books, saida.liquidacao.empenho, Day(5, 3), 1_brl), Error);
}

TEST_F(Events, RevenueIsCollectedDeductedAndReversed) {
    const FichaReceita fpm = books.Receita(1, "1718.01.2.1");
    const Recebimento cota = Arrecadar(books, {Day(10, 2), fpm, 1'000_brl});
    const Recebimento deducao = Deduzir(books, {Day(10, 2), fpm, 200_brl});
    Estornar(books, cota, Day(11, 2), 100_brl);
    Estornar(books, deducao, Day(11, 2), 20_brl);

    EXPECT_THAT(Patrimony(), ElementsAre("111111900|720", "352240000|180", "452130200|-900"));
    EXPECT_THAT(Lines("SELECT LEFT(F.CODRE, 4), R.VAREC, IIF(R.FICHADEDUZ = :fpm, 'FPM', '') FROM RECEIT R "
                      "JOIN RECDIS F ON F.FICHA = R.FICHA ORDER BY R.NLANC",
                      {{"fpm", fpm.numero}}),
                ElementsAre("1718|1000|", "9510|-200|FPM", "1718|-100|", "9510|20|FPM"));
    EXPECT_THROW(Deduzir(books, {Day(10, 2), books.Receita(1, "1118.02"), 1_brl}), Error);
}

TEST_F(Events, AReversalTakesBackOnlyWhatIsLeftOfTheReceipt) {
    const FichaReceita fpm = books.Receita(1, "1718.01.2.1");
    const Recebimento cota = Arrecadar(books, {Day(10, 2), fpm, 1'000_brl});
    const Recebimento deducao = Deduzir(books, {Day(10, 2), fpm, 200_brl});
    const Recebimento caucao = ReceberExtra(books, {Day(10, 2), books.Extra(1, "218810401"), 500_brl});
    for (const Recebimento& recebimento : {cota, deducao, caucao}) {
        Estornar(books, recebimento, Day(11, 2), 100_brl);
        Estornar(books, recebimento, Day(12, 2));
        EXPECT_THROW(Estornar(books, recebimento, Day(13, 2), 0.01_brl), Error);
    }
    EXPECT_THAT(Lines("SELECT NLANC_ANULA, SUM(VAREC) FROM RECEIT WHERE NLANC_ANULA IS NOT NULL GROUP BY 1 ORDER BY 1"),
                ElementsAre("1|-1000", "2|200", "3|-500"));
}

TEST_F(Events, MoneyMovesOutsideTheBudget) {
    const ContaExtra caucoes = books.Extra(1, "218810401");
    Estornar(books, ReceberExtra(books, {Day(3, 4), caucoes, 500_brl}), Day(4, 4), 120_brl);
    AnularPagamento(books, PagarExtra(books, {Day(5, 4), caucoes, 90_brl}), Day(6, 4));
    CancelarDeposito(books, {Day(7, 4), caucoes, 30_brl});
    Repassar(books, Day(8, 4), books.Banco(1), books.Banco(2), 2'000_brl);
    const Repasse aporte = Aportar(books, Day(8, 4), books.Banco(1), books.Banco("303"), 600_brl, "451320101");
    Estornar(books, aporte.recebimento, Day(9, 4), 100_brl);
    Transferir(books, Day(9, 4), books.Banco("102", "101000"), books.Banco("104"), 75_brl);
    EXPECT_THROW(Transferir(books, Day(9, 4), books.Banco(1), books.Banco(2), 1_brl), Error);
    EXPECT_THROW(Repassar(books, Day(9, 4), books.Banco("102"), books.Banco("103"), 1_brl), Error);

    EXPECT_THAT(Patrimony(), ElementsAre("111111900|205", "111115003|75", "218810401|-350", "351220100|2600",
                                         "451220100|-2000", "451320101|-500", "464010000|-30"));
    EXPECT_THAT(Lines("SELECT UG, ORGAOCONCESSOR, ORGAORECEBEDOR FROM CONDIA_TCE "
                      "WHERE BALCO LIKE '_512201%' OR BALCO LIKE '4513%' ORDER BY 1"),
                ElementsAre("1|1|2", "1|1|3", "2|1|2", "3|1|3", "3|1|3"));
}

TEST_F(Events, LiquidationsPerformAContractThatWasPosted) {
    LancarContrato(books, {"0007/20", 1, "020501"}, Day(2, 3), 900_brl);
    NovoEmpenho novo = Service(250_brl);
    for (const char* contrato : {"0007/20", "0008/20"}) {
        novo.contrato = contrato;
        EmpenharEPagar(books, novo);
    }
    EXPECT_THAT(Lines("SELECT BALCO, SUM(CREDI - DEBIT) FROM CONDIA_TCE WHERE EVTCE = '13' GROUP BY 1 ORDER BY 1"),
                ElementsAre("712310200|-900", "812310201|650", "812310202|250"));
}

TEST_F(Events, TheClosingSplitsWhatIsUnpaidAndCarriesTheResult) {
    const Empenho empenho = Empenhar(books, Service(1'000_brl));
    Pagar(books, Liquidar(books, empenho, Day(9, 3), 700_brl), {Day(12, 3), 450_brl});
    Arrecadar(books, {Day(2, 4), books.Receita(1, "1118.02.3.1"), 820_brl});
    EncerrarExercicio(books);

    EXPECT_THAT(Patrimony(), ElementsAre("111111900|370", "213110101|-250", "237110100|-120"));
    EXPECT_THAT(Lines("SELECT BALCO, DEBIT FROM CONDIA_TCE WHERE IE = 32 AND BALCO LIKE '53%' ORDER BY 1"),
                ElementsAre("531700000|300", "532700000|250"));
    std::vector<std::pair<Currency, QDate>> carried;
    for (const Resto& resto : PosicaoFinal(books).restos) {
        if (resto.pkempAnterior == empenho.pkemp)
            carried.emplace_back(resto.valor, resto.liquidacao);
    }
    EXPECT_THAT(carried, ElementsAre(std::pair(250_brl, Day(9, 3)), std::pair(300_brl, QDate())));
    EXPECT_THROW(EncerrarExercicio(books), Error);
}

} // namespace
} // namespace demo
