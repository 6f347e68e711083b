// The suite's triggers, views and procedures, on rows few enough to add up by hand.

#include "tests/support/suite.h"

namespace {

using test::Day;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto null = std::nullopt;

using Schema = test::BareBooksTest;

TEST_F(Schema, RowsInsertedWithKeyZeroAreNumbered) {
    Insert("TCMGO_DIC (CODDIC)", {{0}, {7}, {null}});
    EXPECT_THAT(Lines("SELECT CODDIC FROM TCMGO_DIC ORDER BY 1"), ElementsAre("1", "7", "8"));
}

TEST_F(Schema, SheetsFollowARenumberedSourceGroup) {
    Insert("FONGRUPO (FONGRUPO)", {{"01"}, {"02"}});
    Insert("DESDIS (FICHA, FONGRUPO)", {{1, "01"}, {2, "02"}});
    Execute("UPDATE FONGRUPO SET FONGRUPO = '1' WHERE FONGRUPO = '01'");
    EXPECT_THAT(Lines("SELECT FONGRUPO FROM DESDIS ORDER BY FICHA"), ElementsAre("1", "02"));
}

TEST_F(Schema, PegaNumeroKeepsOnlyDigits) {
    const std::pair<Value, QString> cases[] = {{"3.3.90.30.07", "33903007"}, {"1 ", "1"}, {"Ap²", ""}, {null, ""}};
    for (const auto& [text, digits] : cases)
        EXPECT_THAT(Lines("SELECT NUMERO FROM PEGA_NUMERO(:texto)", {{"texto", text}}), ElementsAre(digits));
}

TEST_F(Schema, StockBalanceCountsOneEntityAndDirectConsumptionOnBothSides) {
    Insert("REQUI (ID_REQUI, DTPAG, ENTR, SAID)", {{1, Day(10, 1), "S", "N"},
                                                   {2, Day(31, 1), "N", "S"},
                                                   {3, Day(1, 2), "S", "S"},
                                                   {4, Day(29, 2), null, "S"},
                                                   {5, Day(1, 3), "S", "N"}});
    Insert("ICADREQ (ID_REQUI, EMPRESA, CADPRO, QUAN2)", {{1, 1, "001.001.001", 500},
                                                          {2, 1, "001.001.001", 120},
                                                          {3, 1, "001.001.001", 40},
                                                          {4, 1, "001.001.001", 30.5},
                                                          {5, 1, "001.001.001", 900},
                                                          {3, 2, "001.001.001", 77}});
    EXPECT_THAT(Lines("SELECT * FROM BALANCETE_COMPRAS(1, '01.02.2020', '29.02.2020', '___.___.___')"),
                ElementsAre("001.001.001|380|40|70,5|349,5"));
}

TEST_F(Schema, PlanActionsTakeOnlyTheLawsInForce) {
    Insert("PPA_CADASTRO (CODLEI, DTINIALT)", {{1, null}, {2, Day(1, 1)}, {3, Day(2, 1)}});
    Insert("TABPROGRAMA (PROGRAMA, NOME)", {{"0002", "Gestão"}});
    Insert("PPA_PROGRAMA (CODPROG, PROGRAMA)", {{1, "0002"}});
    Insert("PPA_ACOES (CODPROG, CODACAO, CODLEI, TIPO_LANC, PROJATIV, ANO3, META3)",
           {{1, 1, 1, "NV", "2001", 1000, 10}, {1, 2, 2, "IN", "2002", 50, 1}, {1, 3, 3, "IN", "2003", 70, 1}});
    Insert("PPA_ACAOALT (CODPROG, CODACAO, CODLEI, ANO3, META3)", {{1, 1, 2, -200.25, 2}, {1, 1, 3, 5000, 5}});
    EXPECT_THAT(Lines(R"(SELECT NOMEPROGRAMA, PROJATIV, ANO1_FINAL, ANO3_FINAL, META3_FINAL
                         FROM PPA_LISTA_ACOES('A', '01.01.2020'))"),
                ElementsAre("Gestão|2001|0|799,75|12", "Gestão|2002|0|50|1"));
}

class ExpenseRoutines : public test::BareBooksTest {
protected:
    // Commitment 1 is reinforced, partly annulled and paid in instalments; 4 is paid on its own row; 5 is carried.
    ExpenseRoutines() {
        Insert("DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, SUBEM, VAPAG, DTPAG)",
               {{1, null, 10, 1, Day(10, 1), 1000, 1, 350, Day(20, 3)},
                {2, 1, 10, 1, Day(5, 2), 200, 1, 0, null},
                {3, 1, 10, 1, Day(1, 4), -150, 1, 0, null},
                {4, null, 11, 1, Day(15, 2), 80, 0, 80, Day(1, 3)},
                {5, null, 90, 8001, Day(20, 12, 2019), 60, 1, 0, null}});
        Insert("VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM)",
               {{1, 1, Day(20, 2), 700}, {1, 2, Day(10, 3), -100}, {4, 1, Day(15, 2), 80}});
        Insert("DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG)",
               {{1, 1, Day(25, 2), 400}, {1, 2, Day(20, 3), -50}, {1, 3, null, 0}});
    }

    QStringList APagar(QDate day) {
        return Lines("SELECT NEMPG, APAGAR, PROCESSADO, NPROCESSADO FROM CALCULA_APAGAR(:dia) ORDER BY PKEMP",
                     {{"dia", day}});
    }
};

TEST_F(ExpenseRoutines, EveryPaymentIsListedOnce) {
    EXPECT_THAT(Lines("SELECT NEMPG, DTPAG, VAPAG FROM VIEWVAPAG ORDER BY DTPAG"),
                ElementsAre("10|25/02/2020|400", "11|01/03/2020|80", "10|20/03/2020|-50"));
}

TEST_F(ExpenseRoutines, ReinforcementsAndAnnulmentsFoldIntoTheirCommitment) {
    EXPECT_THAT(Lines("SELECT PKEMP, VADEM, VALIQ, VAPAG FROM CALCULA_SITUACAO('31.12.2020') ORDER BY PKEMP"),
                ElementsAre("1|1050|600|350", "4|80|80|80", "5|60|0|0"));
}

TEST_F(ExpenseRoutines, WhatIsLeftToPayDependsOnTheDay) {
    EXPECT_THAT(APagar(Day(1, 1)), ElementsAre("90|60|0|60"));
    EXPECT_THAT(APagar(Day(29, 2)), ElementsAre("10|800|300|500", "11|80|80|0", "90|60|0|60"));
    EXPECT_THAT(APagar(Day(31, 12)), ElementsAre("10|700|250|450", "90|60|0|60"));
}

// On 1 January the carried commitment 5 stands as it was carried: what the day liquidates, pays and cancels of it is
// the year's. Commitment 7, of the year itself, is settled on that day as on any other.
TEST_F(ExpenseRoutines, TheFirstOfJanuaryKeepsTheCarriedAmounts) {
    Insert("DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, SUBEM, VAPAG, DTPAG)",
           {{6, 5, 90, 8001, Day(1, 1), -10, 1, 0, null}, {7, null, 12, 1, Day(1, 1), 40, 0, 25, Day(1, 1)}});
    Insert("VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM)", {{5, 1, Day(1, 1), 20}, {7, 1, Day(1, 1), 40}});
    Insert("DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG)", {{5, 1, Day(1, 1), 15}});
    EXPECT_THAT(APagar(Day(1, 1)), ElementsAre("90|60|0|60", "12|15|15|0"));
    // 60 - 10 committed, 20 liquidated, 15 paid.
    EXPECT_THAT(APagar(Day(2, 1)), ElementsAre("90|35|5|30", "12|15|15|0"));
    EXPECT_THAT(APagar(Day(31, 12, 2019)), ElementsAre("90|60|0|60"));
}

TEST_F(ExpenseRoutines, LiquidationsAreWrittenThroughTheirView) {
    Execute("UPDATE VIEWLIQ SET VAORIGINAL = 95 WHERE PKEMP = 4");
    EXPECT_THAT(Lines("SELECT VALOR, VAORIGINAL FROM VIEWLIQ WHERE PKEMP = 4"), ElementsAre("80|95"));
}

class ExtraBudgetRoutines : public test::BareBooksTest {
protected:
    ExtraBudgetRoutines() {
        Insert("EXTRA (EMPRESA, EXTRA, BALCO, DESCRICAO, SALDOINICIAL)",
               {{1, 9001, "323100", "INSS", 100}, {1, 9002, "321100", "Restos", 60}});
        Insert("RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA)", {{9101, 1, "S", 9001}, {1, 1, "N", null}});
        Insert("RECEIT (NLANC, FICHA, DTLAN, VAREC, PKEMP)",
               {{1, 9101, Day(20, 1), 40, 71}, {2, 9101, Day(1, 2), 25, 72}, {3, 1, Day(1, 2), 999, null}});
        Insert("DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO)",
               {{9001, 1, "S", 9001, "323100"}, {8001, 1, "S", 9002, "321100"}});
        Insert("DESPES (PKEMP, FICHA, DATAE, VADEM, SUBEM, VAPAG, DTPAG)",
               {{1, 9001, Day(10, 2), 110, 0, 110, Day(10, 2)},
                {2, 9001, Day(10, 3), 70, 0, 70, Day(10, 3)},
                {3, 8001, Day(20, 12, 2019), 60, 1, 0, null},
                {4, 8001, Day(15, 2), -10, 1, 0, null}});
    }
};

TEST_F(ExtraBudgetRoutines, BalancesRunFromTheOpening) {
    EXPECT_THAT(Lines("SELECT EXTRA, SALDO FROM SALDO_EXTRA_DATA('01.01.2020', '01.01.2020')"),
                ElementsAre("9001|100", "9002|60"));
    EXPECT_THAT(Lines(R"(SELECT EXTRA, SALDO_INICIAL, CREDI, DEBIT, DEBIT_INDEPENDENTE, SALDO
                         FROM SALDO_EXTRA_DATA('01.02.2020', '29.02.2020'))"),
                ElementsAre("9001|140|25|110|0|55", "9002|60|0|0|10|50"));
    EXPECT_THAT(Lines("SELECT * FROM RAZAO_EXTRA(NULL, '323%', '01.02.2020', '29.02.2020')"),
                ElementsAre("9001|INSS|1|140|110|25"));
}

TEST_F(ExtraBudgetRoutines, PaymentsUseUpTheOldestRetentionsFirst) {
    EXPECT_THAT(Lines("SELECT SALDO FROM DESPES_SALDO_RETENCAO_EXTRA_F('29.02.2020', 9001, 1)"),
                ElementsAre("0", "30", "25"));
    EXPECT_THAT(Lines("SELECT SALDO FROM DESPES_SALDO_RETENCAO_EXTRA_F('31.03.2020', 9001, 1)"),
                ElementsAre("0", "0", "0", "-15"));
    EXPECT_THAT(Lines("SELECT SALDO FROM DESPES_SALDO_RETENCAO_EXTRA_F('31.03.2020', 9001, 2)"), IsEmpty());
}

class RevenueRoutines : public test::BareBooksTest {
protected:
    // Sheet 1 is the FPM, reduced by sheet 3; sheet 2 details a code and collects nothing. No code has a level 5.
    RevenueRoutines() {
        Insert("RECTAB (CODRE, NOMRE)", {{"1000.00.0.0.00", "Correntes"},
                                         {"1700.00.0.0.00", "Transferências"},
                                         {"1710.00.0.0.00", "União"},
                                         {"1718.00.0.0.00", "Específicas"},
                                         {"1718.01.2.0.00", "FPM"},
                                         {"1718.01.2.1.00", "FPM principal"},
                                         {"1718.99.1.1.00", "Outras"},
                                         {"1718.99.1.1.05", "Auxílio"},
                                         {"9000.00.0.0.00", "Deduções"},
                                         {"9510.00.0.0.00", "FUNDEB"}});
        Insert("RECORC (FICHA, CODRE, TOTOR)",
               {{1, "1718.01.2.1.00", 1000}, {2, "1718.99.1.1.05", 200}, {3, "9510.00.0.0.00", -200}});
        Execute("INSERT INTO RECDIS (FICHA, CODRE, TOTOR, EXTRA) SELECT FICHA, CODRE, TOTOR, 'N' FROM RECORC");
        Insert("RECDIS (FICHA, CODRE, EXTRA)", {{9001, "1000.00.0.0.00", "S"}});
        Insert("RECORC_DEDUCOES (FICHA, CODRE, CODRE_REF, VALOR)", {{1, "1718.01.2.1.00", "9510.00.0.0.00", -200}});
        Insert("RECALP (FICHA, FICHA_DEDUZ, DTLAN, VALOR)",
               {{1, null, Day(30, 4), 300}, {3, 1, Day(30, 4), -60}, {1, null, Day(1, 5), 5000}});
        Insert("RECEIT (NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC)", {{1, 1, null, Day(29, 2), 700},
                                                                   {2, 3, 1, Day(29, 2), -140},
                                                                   {3, 1, null, Day(1, 3), 450},
                                                                   {4, 3, 1, Day(1, 3), -90},
                                                                   {5, 1, null, Day(1, 5), 9000}});
    }
};

TEST_F(RevenueRoutines, EveryBudgetSheetHasItsForecastAndCollection) {
    EXPECT_THAT(Lines(R"(SELECT FICHA, ORCADA_INICIAL, ORCADA_ATUAL, ANTERIOR, MES, ATUAL,
                                DIF_MAIS, DIF_MENOS, DIF_MAIS_INICIAL, DIF_MENOS_INICIAL
                         FROM RECEITA_NIVEL('01.03.2020', '30.04.2020'))"),
                ElementsAre("1|1000|1300|700|450|1150|0|150|150|0", "2|200|200|0|0|0|0|200|0|200",
                            "3|-200|-260|-140|-90|-230|30|0|0|30"));
}

TEST_F(RevenueRoutines, AMissingLevelRepeatsTheCodeAboveAndHasNoName) {
    EXPECT_THAT(Lines("SELECT N2, N5, NOME5, N7, NOME7, NOME8 FROM RECEITA_NIVEL('01.01.2020', '31.12.2020')"),
                ElementsAre("1700.00.0.0.00|1718.00.0.0.00|null|1718.01.2.1.00|FPM principal|null",
                            "1700.00.0.0.00|1718.00.0.0.00|null|1718.99.1.1.00|Outras|Auxílio",
                            "null|9510.00.0.0.00|null|9510.00.0.0.00|FUNDEB|null"));
}

TEST_F(RevenueRoutines, DeductionsStandUnderTheRevenueTheyReduce) {
    EXPECT_THAT(Lines(R"(SELECT FICHA, COD_TCE, N1, N7, NOME7, ORCADA_INICIAL, ORCADA_ATUAL, MES, ATUAL
                         FROM RECEITA_NIVEL_DEDUCOES_TCE('01.03.2020', '30.04.2020'))"),
                ElementsAre("1|91718.01.2.1|91000.00.0.0.00|91718.01.2.1.00|FPM principal|-200|-260|-90|-230"));
}

TEST_F(RevenueRoutines, HeadingsOfTheBudgetLawAddUpTheirLines) {
    EXPECT_THAT(Lines("SELECT FICHA, NOMRE, TOTOR, PERCE FROM VIEWRECORC ORDER BY CODRE"),
                ElementsAre("0|Correntes|1200|120", "0|Transferências|1200|120", "0|União|1200|120",
                            "0|Específicas|1200|120", "0|FPM|1000|100", "1|FPM principal|1000|100", "0|Outras|200|20",
                            "2|Auxílio|200|20", "0|Deduções|-200|-20", "3|FUNDEB|-200|-20"));
}

TEST_F(RevenueRoutines, TheClosedYearUsesTheCurrentClassification) {
    EXPECT_EQ(Db(2019).Scalar("SELECT NOVOEMENTARIO FROM GETNOVOEMENTARIORECEITA"), "S");
}

} // namespace
