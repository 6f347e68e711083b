#include "statements/financial_balance/balanco_financeiro.h"

#include "platform/base/error.h"
#include "statements/financial_balance/balanco_por_fonte.h"
#include "tests/statements/ledger/livros.h"

namespace statements {
namespace {

using test::Campos;
using test::Day;
using testing::ElementsAre;

class BalancoFinanceiroTest : public test::LivrosTest {
protected:
    BalancoFinanceiroTest() {
        Insert("TABEMPRESA (EMPRESA, TIPO, CODAUDESP)", {{1, 1, 11}, {2, 2, 22}, {3, 8, 33}});
        Insert("FONCODIGO (FONCODIGO, FONCODIGODESC, VINCULADO)", {{"00", "Livre", "N"}, {"15", "Fnde", "S"}});
    }

    void Arrecada(const char* codre, const Value& fonte, int valor, std::optional<int> deduzida = {}) {
        Insert("RECDIS (FICHA, EMPRESA, EXTRA, CODRE, FONCODIGO)", {{++ficha_, 1, "N", codre, fonte}});
        Insert("RECEIT (NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC)",
               {{ficha_, ficha_, deduzida, Day(10, 3, exercicio), valor}});
    }

    BalancoFinanceiro Apura() { return TdmPCASPBalFin(Ambiente(), parametros, forma).Apura(); }

    static QStringList Bloco(const Table& lado, int grupo, const QStringList& niveis = {"N2", "N3"}) {
        return Campos(lado.Where([=](const Row& linha) { return linha.Int("GRUPO") == grupo; }),
                      niveis + QStringList{"EXERCICIO", "ANTERIOR"});
    }

    FormaDasTransferencias forma = FormaDasTransferencias::DoDemonstrativo;

private:
    int ficha_ = 0;
};

TEST_F(BalancoFinanceiroTest, TheBudgetGoesBySourceWithDeductionsOnWhatTheyReduce) {
    Arrecada("1118.01.1.1.00", "15", 1000);
    Arrecada("9510.00.0.0.00", "00", -200, 1);
    Arrecada("7218.01.1.1.00", "00", 30);
    // Collected on the year's last day, and on the day after.
    Insert("RECEIT (NLANC, FICHA, DTLAN, VAREC)",
           {{90, 1, Day(31, 12, exercicio), 4}, {91, 1, Day(1, 1, exercicio + 1), 1000}});
    Lanca("622130100", -500, {{"FONCODIGO", "15"}});
    Lanca("622130400", -40, {{"FONCODIGO", "00"}, {"CDCATEC", "3.1.91.13.00"}, {"IE", 32}});
    Lanca("622130400", 40, {{"FONCODIGO", "00"}, {"IE", 33}});
    Lanca("622130100", -7, {{"FONCODIGO", "15"}, {"UG", 2}});
    Guarda("ANEXO 13", "A_1_15_", 90, {"1", "RECEITA ORÇAMENTÁRIA", "15", "FNDE", "", ""});
    Guarda("ANEXO 13", "A_1_99999_", -5, {"1", "RECEITA ORÇAMENTÁRIA", "99999"});
    Guarda("ANEXO 13", "P_1_19_", 80, {"1", "DESPESA ORÇAMENTÁRIA", "19", "ANTIGA"});
    // Stored under the name that the row set gives the source; it joins the line of this year's name.
    Guarda("ANEXO 13", "A_1_00_", 3, {"1", "RECEITA ORÇAMENTÁRIA", "00", "ORDINÁRIO"});

    EXPECT_THAT(Bloco(Apura().ingressos, 1, {"N2", "NOME2"}), ElementsAre("00|LIVRE|30|3", "15|FNDE|804|90"));
    EXPECT_THAT(Bloco(Apura().dispendios, 1, {"N2", "NOME2"}),
                ElementsAre("00|LIVRE|40|0", "15|FNDE|507|0", "19|ANTIGA|0|80"));

    parametros.excluiIntra = true;
    parametros.empresa = "1";
    EXPECT_THAT(Bloco(Apura().ingressos, 1, {"N2"}), ElementsAre("00|0|3", "15|804|90"));
    EXPECT_THAT(Bloco(Apura().dispendios, 1, {"N2"}), ElementsAre("15|500|0", "19|0|80"));

    NoEstado("MG");
    Execute("UPDATE RECDIS SET FONGRUPO = FICHA");
    Insert("FONGRUPO (FONGRUPO)", {{"1"}, {"2"}});
    EXPECT_THAT(Bloco(Apura().ingressos, 1, {"N2"}), ElementsAre("00|0|3", "1|1004|0", "15|0|90", "2|-200|0"));
}

TEST_F(BalancoFinanceiroTest, TheCouncilsShareIsOneLineAndNoTransferIsLost) {
    Lanca("451220100", -100, {{"ORGAOCONCESSOR", 11}, {"ORGAORECEBEDOR", 22}});
    // The same sum inside and outside the council's test, and one that names no body.
    Lanca("451120200", -60, {{"ORGAORECEBEDOR", 22}});
    Lanca("451120200", -60, {{"ORGAOCONCESSOR", 11}, {"ORGAORECEBEDOR", 33}});
    Lanca("451120200", -5);
    Lanca("451220299", -9); // No longer a transfer in 2020.
    Abre("451120200", -1000);
    Lanca("451120200", 125, {{"IE", 34}});
    Lanca("351120200", 70, {{"ORGAORECEBEDOR", 22}});
    Lanca("351120200", 8, {{"ORGAOCONCESSOR", 11}});
    Guarda("ANEXO 13", "A_2_001_REPASSE DUODÉ", 95,
           {"2", "", "001", "", "REPASSE DUODÉ", "REPASSE DUODÉCIMO CÂMARA MUNICIPAL"});
    Guarda("ANEXO 13", "P_2_001_351120200", 6, {"2", "", "001", "", "351120200", "T3511202"});

    EXPECT_THAT(Bloco(Apura().ingressos, 2), ElementsAre("001|REPASSE DUODÉ|100|95", "001|451120200|125|0"));
    EXPECT_THAT(Bloco(Apura().dispendios, 2), ElementsAre("001|REPASSE DUODÉ|70|0", "001|351120200|8|6"));

    forma = FormaDasTransferencias::PorPrefixo;
    EXPECT_THAT(Bloco(Apura().dispendios, 2, {"N2", "NOME2", "N3"}), ElementsAre("3511|T3511|351120200|78|6"));
    parametros.excluiIntra = true;
    EXPECT_THAT(Bloco(Apura().dispendios, 2), ElementsAre());
    // Before 2020 the stored intra grants stay.
    NoEstado("MS", 2019);
    Guarda("ANEXO 13", "P_2_001_351120200", 6, {"2", "", "001", "", "351120200", "T3511202"});
    EXPECT_THAT(Bloco(Apura().dispendios, 2), ElementsAre("3511|351120200|0|6"));
    parametros.excluiIntra = false;
    Lanca("451220299", -9); // Still a transfer in 2019.
    EXPECT_THAT(Bloco(Apura().ingressos, 2), ElementsAre("4512|451220299|9|0"));
}

TEST_F(BalancoFinanceiroTest, ExtraBudgetLinesMergeEqualTitlesOnlyAmongTheReceipts) {
    for (const char* conta : {"218810102", "218820102"}) {
        Conta(conta, "F", "INSS");
        Lanca(conta, -50);
        Lanca(conta, 20);
    }
    Abre("218810102", -1000);
    Lanca("218810102", -1000, {{"ISF", "P"}});
    for (const int tipo : {1, 10, 13, 32, 34})
        Lanca("218810102", -1000, {{"IE", tipo}});
    // The first and the last kind that count.
    Lanca("218810102", -2, {{"IE", 2}});
    Lanca("218810102", -3, {{"IE", 33}});
    // Extra-budget accounts count for the entity that has them.
    Insert("EXTRA (EXTRA, EMPRESA, BALCO_TCE)", {{1, 1, "218910100"}, {2, 1, "113510100"}, {3, 1, "114910100"}});
    Lanca("218910100", -3, {{"ISF", "F"}});
    Lanca("218910100", -1000, {{"ISF", "F"}, {"UG", 2}});
    Lanca("113510100", 4);
    Lanca("114910100", -1000, {{"IE", 13}});
    Lanca("113810800", -6, {{"ISF", "F"}});
    Lanca("113810800", -1000, {{"ISF", "P"}});
    Abre("531700000", 11);
    Lanca("531700000", 12, {{"IE", 33}});
    Abre("632200000", -13);
    Lanca("632200000", 13, {{"IE", 33}});
    // A stored row without an account is not known to be outside the intra ones.
    Guarda("ANEXO 13", "P_3_010_", 5, {"3", "", "010"});
    // The year before, on both sides, of the same account and of its intra twin.
    for (const char* lado : {"A", "P"}) {
        const int valor = lado[0] == 'A' ? 1 : 100;
        Guarda("ANEXO 13", qPrintable(QString(lado) + "_3_010_218810102"), 7 * valor,
               {"3", "", "010", "", "218810102", "INSS"});
        Guarda("ANEXO 13", qPrintable(QString(lado) + "_3_010_218820102"), 9 * valor,
               {"3", "", "010", "", "218820102", "INSS"});
    }

    EXPECT_THAT(Bloco(Apura().ingressos, 3),
                ElementsAre("005|531700000|23|0", "010|218810102|105|16", "010|218910100|3|0", "020|113510100|0|0",
                            "020|113810800|6|0"));
    EXPECT_THAT(Bloco(Apura().dispendios, 3), ElementsAre("005|632200000|13|0", "010||0|5", "010|218810102|20|700",
                                                          "010|218820102|20|900", "020|113510100|4|0"));
    parametros.excluiIntra = true;
    EXPECT_EQ(Bloco(Apura().ingressos, 3)[1], "010|218810102|55|7");
    EXPECT_THAT(Bloco(Apura().dispendios, 3).filter("010|"), ElementsAre("010|218810102|20|700"));
}

TEST_F(BalancoFinanceiroTest, CashAndThePensionFundsInvestments) {
    Insert("DESCON (CONTA, EMPRESA)", {{"1", 1}});
    Insert("DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE)", {{"1", 1, "121310100"}});
    for (const char* conta : {"111111901", "111111902", "114910100", "121310100"}) {
        Conta(conta, "F");
        Abre(conta, 100);
    }
    Abre("111111901", 1000, {{"ISF", "P"}});
    Lanca("111111901", 5, {{"IE", 33}});
    Lanca("111111901", 1000, {{"IE", 34}});
    Lanca("114910100", 30);
    Lanca("114910100", -10);
    Lanca("461910000", -7, {{"UG", 3}});
    Lanca("461910000", -1000);
    Lanca("399910000", 2, {{"IE", 32}, {"EVENTO", "AJ_PERDA"}});
    Guarda("ANEXO 13", "A_5_111111900_", 44, {"5", "", "111111900", "T1111119", "", ""});

    const BalancoFinanceiro balanco = Apura();
    EXPECT_THAT(Bloco(balanco.ingressos, 4), ElementsAre("030|461910000|7|0"));
    EXPECT_THAT(Bloco(balanco.dispendios, 4), ElementsAre("030|114910100|20|0", "030|399910000|2|0"));
    EXPECT_THAT(Bloco(balanco.ingressos, 5),
                ElementsAre("111000000|111111900|200|44", "114000000|114910100|100|0", "121000000|121310100|100|0"));
    EXPECT_THAT(Bloco(balanco.dispendios, 5), ElementsAre("111000000|111111900|205|0", "121000000|121310100|100|0"));
}

TEST_F(BalancoFinanceiroTest, BooksWithoutMovementGiveLinesOfZeros) {
    for (const char* conta : {"111000000", "113500000", "351100000", "451100000"})
        Conta(conta);
    const QStringList campos{"N1", "N2", "NOME2", "EXERCICIO"};
    EXPECT_THAT(Campos(Apura().ingressos, campos), ElementsAre("1|99999|RECURSOS ORDINÁRIOS|0", "5|111000000|T111|0"));
    NoEstado("PE");
    EXPECT_THAT(Campos(Apura().dispendios, campos),
                ElementsAre("2|351100000|T3511|0", "3|010|DEPÓSITOS RESTITUÍVEIS E VALORES VINCULADOS|0",
                            "5|111000000|T111|0", "5|113500000|T1135|0"));
}

TEST_F(BalancoFinanceiroTest, OlderYearsShowDeductionsApartAndOnlyLosses) {
    NoEstado("MS", 2016);
    Insert("RECTAB (CODRE)", {{"1118.01.1.1.00"}, {"9510.00.0.0.00"}});
    Arrecada("1118.01.1.1.00", "15", 1000);
    Arrecada("9510.00.0.0.00", "00", -200, 1);
    // Deducted on the year's first and last days, and on the day after.
    Insert("RECEIT (NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC)",
           {{90, 2, 1, Day(1, 1, 2016), -1}, {91, 2, 1, Day(31, 12, 2016), -2}, {92, 2, 1, Day(1, 1, 2017), -1000}});
    Guarda("ANEXO 13", "A_1_99999_", -5, {"1", "", "99999"});
    // The year before shows on both sides: as receipts as it was stored, as payments with the opposite sign.
    Guarda("ANEXO 13", "A_4_030_114910100", 3, {"4", "", "030", "", "114910100", "T1149101"});
    Guarda("ANEXO 13", "P_4_030_114910100", 11, {"4", "", "030", "", "114910100", "T1149101"});
    Lanca("114910100", 30);
    Lanca("445210000", -9);
    Lanca("451220299", -4);

    const BalancoFinanceiro balanco = Apura();
    EXPECT_THAT(Bloco(balanco.ingressos, 1, {"NOME2"}),
                ElementsAre("FNDE|1000|0", "(-) DEDUÇÕES DA RECEITA ORÇAMENTÁRIA|-203|-5"));
    EXPECT_THAT(Bloco(balanco.ingressos, 2), ElementsAre("001|451220299|4|0"));
    EXPECT_THAT(Bloco(balanco.ingressos, 4, {"NOME1"}), ElementsAre("PERDAS DE INVESTIMENTOS DO RPPS|-30|3"));
    EXPECT_THAT(Bloco(balanco.dispendios, 4), ElementsAre("030|114910100|0|-11"));
    NoEstado("AM", 2016);
    EXPECT_THAT(Bloco(Apura().ingressos, 4), ElementsAre("030|114910100|0|3"));
    EXPECT_THAT(Bloco(Apura().dispendios, 4), ElementsAre("030|114910100|30|-11"));
    NoEstado("RO", 2016);
    EXPECT_THAT(Bloco(Apura().ingressos, 4), ElementsAre());

    // 2017 is the last year of deductions apart and the first of the pension fund's gains and losses as they are.
    for (const int ano : {2017, 2018}) {
        Execute("DELETE FROM CONDIA_TCE");
        Execute("DELETE FROM RECEIT");
        NoEstado("MS", ano);
        Lanca("461910000", -7, {{"UG", 3}});
        Guarda("ANEXO 13", "A_1_99999_", -6, {"1", "", "99999"});
        Guarda("ANEXO 13", "P_4_030_399910000", 9, {"4", "", "030", "", "399910000", "T399910000"});
        QStringList orcamento{"RECURSOS ORDINÁRIOS|0|0"};
        if (ano == 2017)
            orcamento << "(-) DEDUÇÕES DA RECEITA ORÇAMENTÁRIA|0|-6";
        EXPECT_EQ(Bloco(Apura().ingressos, 1, {"NOME2"}), orcamento) << ano;
        EXPECT_THAT(Bloco(Apura().ingressos, 4), ElementsAre("030|461910000|7|0")) << ano;
        EXPECT_THAT(Bloco(Apura().dispendios, 4), ElementsAre("030|399910000|0|9")) << ano;
    }
}

TEST_F(BalancoFinanceiroTest, TidiesEveryStoredRowAndFailsWhenTheBooksDo) {
    Guarda("ANEXO13B", "A_00_", 1, {"00", "X", "", "", "", ""});
    Guarda("ANEXO13B", "A_ED_", 1, {"ED"});
    Apura();
    EXPECT_THAT(Lines("SELECT N1, N2, NOME2, N3, NOME3 FROM BALANCOANTERIOR ORDER BY CONTABIL"),
                ElementsAre("0|null|null|null|null", "ED|null|null|null|null"));
    Start();
    Execute("ALTER TABLE CONDIA_TCE DROP ORGAORECEBEDOR");
    EXPECT_THROW(Apura(), Error);
}

TEST_F(BalancoFinanceiroTest, OffersThePreviousYearOnlyWhileNoYearIsStored) {
    struct : ApuracaoDoExercicioAnterior {
        void CalcularDados(const Pedido& pedido) override {
            pedidos << QString("%1 %2-%3 %4")
                           .arg(pedido.balanco)
                           .arg(pedido.empresaDe)
                           .arg(pedido.empresaAte)
                           .arg(pedido.exercicioAnterior);
        }
        void ConfereSemAnoFechado(const QString& balanco, int exercicioAnterior, const Entidades&) override {
            pedidos << QString("confere %1 %2").arg(balanco).arg(exercicioAnterior);
        }
        QStringList pedidos;
    } apuracao;
    const auto carrega = [&] { TdmPCASPBalFin(Ambiente(), parametros).Carregar(apuracao); };

    for (const bool resposta : {false, true}) {
        messages.WillAnswer("Deseja importar o fechamento do exercício anterior ?", resposta);
        carrega();
    }
    NoEstado("MS", 2013);
    carrega();
    Guarda("ANEXO 13", "A_5", 0);
    NoEstado("MS", 2020);
    carrega();
    EXPECT_THAT(apuracao.pedidos, ElementsAre("ANEXO 13 0-9999 2019", "confere ANEXO 13 2019"));
}

TEST_F(BalancoFinanceiroTest, PrintsBothSidesWithMarkersAndNote) {
    Arrecada("1118.01.1.1.00", "15", 1000);
    Lanca("622130100", -500, {{"FONCODIGO", "00"}});
    Anota(13, "CDSPASSIVO", "1", {"1", "00"});
    parametros.excluiIntra = true;
    TdmPCASPBalFin(Ambiente(), parametros).Imprimir(Apura());

    EXPECT_EQ(test::LineWith(printed.Last(), "FNDE"), "FNDE|1.000,00|0,00|LIVRE|7|500,00|0,00");
    EXPECT_EQ(test::LineWith(printed.Last(), "TOTAL"), "TOTAL|1.000,00|0,00|TOTAL|500,00|0,00");
    EXPECT_TRUE(test::Prints(printed.Last(), "CONSOLIDADO - Desconsiderando as contas INTRA-OFSS"));
    EXPECT_TRUE(test::Prints(printed.Last(), "Texto da nota"));
}

TEST_F(BalancoFinanceiroTest, BySourceJoinsEqualCodesAndSurvivesRevenueWithoutASource) {
    Insert("FONCODIGO (FONCODIGO, FONCODIGODESC)", {{"015", "Fnde"}, {"02", "Saúde"}, {"03", "Nula"}});
    Arrecada("1118.01.1.1.00", "15", 1000);
    Arrecada("1118.01.1.2.00", "015", 1);
    Arrecada("9510.00.0.0.00", "00", -200, 1);
    Arrecada("9100.00.0.0.00", "02", -8);
    Arrecada("1999.00.0.0.00", {}, 5);
    Arrecada("1118.02.0.0.00", "03", 0);
    Guarda("ANEXO13B", "A_15_", 90, {"15", "FNDE"});
    Guarda("ANEXO13B", "B_00_", 4, {"00", "LIVRE"});

    const TdmPCASPBalFinanceiro13B anexo(Ambiente(), parametros);
    const Table linhas = anexo.Carregar();
    EXPECT_THAT(Campos(linhas, {"N1", "VAREC", "DEDUCAO", "SALDO", "VAREC_ANT", "DEDUCAO_ANT", "SALDO_ANT"}),
                ElementsAre("|5|0|5|0|0|0", "0|0|0|0|0|4|-4", "15|1001|200|801|90|0|90", "2|0|8|-8|0|0|0"));
    anexo.Imprimir(linhas);
    EXPECT_EQ(test::LineWith(printed.Last(), "TOTAL"), "TOTAL|1.006,00|208,00|798,00|90,00|4,00|86,00");
}

} // namespace
} // namespace statements
