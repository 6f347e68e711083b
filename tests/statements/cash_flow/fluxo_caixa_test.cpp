#include "statements/cash_flow/fluxo_caixa.h"

#include "core/document_store.h"
#include "platform/base/error.h"
#include "platform/db/transaction.h"
#include "platform/table/data_packet.h"
#include "statements/cash_flow/quadro_fluxo.h"
#include "statements/ledger/razao.h"
#include "statements/notes/nota_sigla.h"
#include "tests/statements/catalogue/linhas.h"
#include "tests/support/suite.h"

#include <chrono>
#include <thread>

namespace statements {
namespace {

using test::Day;
using test::ExpectValores;
using testing::ElementsAre;

class FluxoCaixaTest : public test::BareBooksTest {
protected:
    FluxoCaixaTest() {
        Insert("TABEMPRESA (EMPRESA, TRAVADIARIO)", {{1, Day(30, 11)}, {2, {}}});
        Insert("TABFUNCAO (FUNCAO, NOME)", {{"04", "Administração"}, {"12", "Educação"}});
        Insert("CONPLA_TCE (BALCO, TITCO, IDENTIFICADOR_SUP_FINAN)", {{"111111900", "Bancos", "F"},
                                                                      {"114110100", "Investimentos", "F"},
                                                                      {"622130400", "Pago", {}},
                                                                      {"631400000", "RP pagos", {}},
                                                                      {"451120200", "REPASSE RECEBIDO", {}},
                                                                      {"451320200", "APORTE ATUARIAL", {}},
                                                                      {"351120200", "REPASSE CONCEDIDO", {}}});
        Insert("DESCON (CONTA, EMPRESA)", {{"1", 1}});
        Insert("DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE)", {{"1", 1, "111111900"}, {"1", 2, "114110100"}});
        Insert("CONDIA_TCE (UG, BALCO, IE, DATAE, DEBIT, CREDI, ISF)", {{1, "111111900", 1, Day(1, 1), 5000, 0, {}},
                                                                        {1, "111111900", 1, Day(1, 1), 9, 0, "P"},
                                                                        {1, "114110100", 1, Day(1, 1), 700, 0, {}},
                                                                        {1, "111111900", 4, Day(29, 2), 0, 100, {}},
                                                                        {1, "111111900", 4, Day(1, 3), 0, 1, {}}});
    }

    void Arrecada(const char* codre, int valor, int contad = 1, std::optional<int> deduzida = {}) {
        Insert("RECDIS (FICHA, EMPRESA, EXTRA, CODRE)", {{++ficha_, 1, "N", codre}});
        Insert("RECEIT (NLANC, FICHA, FICHADEDUZ, CONTAD, DTLAN, VAREC)",
               {{ficha_, ficha_, deduzida, contad, dia, valor}});
    }

    void Paga(const Value& catec, int valor, const Value& funcao = "04", const Value& subfuncao = "122") {
        Insert("CONDIA_TCE (UG, BALCO, IE, DATAE, CREDI, CDCATEC, CDFUNCAO, CDSUBFUNCAO)",
               {{1, "622130400", 4, dia, valor, catec, funcao, subfuncao}});
    }

    void Guarda(const char* chave, int valor, int empresa = 1, const char* descricao = "") {
        Insert("BALANCOANTERIOR (BALANCO, EXERCICIO, EMPRESA, CONTABIL, DESCRICAOCONTABIL, VALOR, TOTALIZADOR)",
               {{"ANEXO 18", 2019, empresa, chave, descricao, valor, "N"}});
    }

    // Payments of carried commitment 7 of 2019, and of one that does not exist.
    void PagaRestosSemCodigos() {
        Insert("DESDIS (FICHA, EMPRESA, EXTRA, BALCO)", {{1, 1, "S", "321101"}});
        Insert("DESPES (PKEMP, FICHA, NEMPG, ANO_RESTO, CATEC_ANT, CFPRO_ANT)",
               {{1, 1, 7, "2019", "3.3.90.30.00", "12.361.0002.2001.0000"}});
        Insert("CONDIA_TCE (SEQUENCIA, UG, BALCO, IE, DATAE, CREDI, NDOC, ANO_DOC, CDCATEC)",
               {{1, 1, "631400000", 4, dia, 40, "7", 2019, {}},
                {2, 1, "631400000", 4, dia, 5, "8", 2019, "4.4.90.52.00"},
                {3, 1, "631400000", 4, dia, 2, "007", 2019, {}}});
    }
    QStringList Codigos() {
        return Lines("SELECT CDCATEC, CDFUNCAO, CDSUBFUNCAO FROM CONDIA_TCE WHERE SEQUENCIA < 9 ORDER BY SEQUENCIA");
    }
    QStringList Travas() { return Lines("SELECT TRAVADIARIO FROM TABEMPRESA ORDER BY EMPRESA"); }

    void NoEstado(const char* uf) {
        Execute("UPDATE CADCLI SET EST = :uf", {{"uf", uf}});
        Start();
    }

    TdmPCASPFluxoCaixa Modulo(int exercicio = 2020) {
        notaSigla_.emplace(Dm().Conexao());
        parametros.data = Day(31, 12, exercicio);
        return {{Dm(), progress, &*notaSigla_, Dm().Conexao(), exercicio}, parametros, opcoes};
    }
    Table Quadro(int exercicio = 2020) { return Modulo(exercicio).Carregar().value().quadro; }
    void Imprime(int exercicio = 2020) { Modulo(exercicio).Imprimir(Modulo(exercicio).Carregar().value()); }

    QDate dia = Day(10, 3);
    Parametros parametros{.mes = "Dezembro", .descTipoBalanco = "CONSOLIDADO"};
    OpcoesDoFluxoDeCaixa opcoes;

private:
    int ficha_ = 0;

protected:
    std::optional<TDmNotaSigla> notaSigla_;
};

TEST_F(FluxoCaixaTest, ClassifiesReceiptsAndPaymentsAndCarriesThemToTheFinalCash) {
    Arrecada("1718.01.2.1.00", 1000);
    Arrecada("9517.00.0.0.00", -200, 1, 1);
    Arrecada("1321.00.1.1.00", 30);
    Arrecada("1310.01.1.1.00", 12);
    Arrecada("7218.03.1.1.00", 150);
    Arrecada("2119.00.1.1.00", 500);
    Arrecada("2213.00.1.1.00", 80);
    Paga("3.1.90.11.00", 300, "12");
    Paga("3.3.90.30.00", 100);
    Paga("3.1.91.13.00", 150);
    Paga("3.3.71.70.00", 7);
    Paga("3.3.50.43.00", 9);
    Paga("3.2.90.21.00", 21, "28", "843");
    Paga("3.2.90.22.00", 3);
    Paga("3.2.90.22.00", 1000, {}, {});
    Paga("4.4.90.52.00", 60);
    Paga("4.4.90.30.00", 6);
    Paga("4.6.90.71.00", 45, "28", "843");
    Paga("4.6.90.73.00", 4);
    Paga({}, 2000);
    Insert("CONDIA_TCE (UG, BALCO, IE, DATAE, DEBIT, CREDI)", {{2, "451120200", 4, dia, 0, 90},
                                                               {2, "451120200", 34, dia, 90, 0},
                                                               {2, "451320200", 4, dia, 0, 11},
                                                               {1, "351120200", 4, dia, 90, 0}});

    ExpectValores(Quadro(), {{51, "800|0"},  {36, "30|0"},   {31, "12|0"},    {22, "150|0"},   {64, "90|0"},
                             {10, "1082|0"}, {81, "100|0"},  {82, "300|0"},   {190, "150|0"},  {186, "7|0"},
                             {191, "9|0"},   {171, "21|0"},  {173, "3|0"},    {197, "90|0"},   {70, "680|0"},
                             {360, "60|0"},  {380, "6|0"},   {390, "14|0"},   {450, "4|0"},    {451, "45|0"},
                             {470, "451|0"}, {520, "867|0"}, {510, "5700|0"}, {570, "6567|0"}, {66, "absent"}});

    // The year's first and last days are in its flows and the day after is not; the opening cash is the first day's.
    for (const QDate dias : {Day(1, 1), Day(31, 12), Day(1, 1, 2021)}) {
        dia = dias;
        Arrecada("1321.00.1.1.00", 1);
        Paga("3.3.90.30.00", 1);
        Insert("CONDIA_TCE (UG, BALCO, IE, DATAE, DEBIT, CREDI)", {{2, "451120200", 4, dia, 0, 1}});
    }
    Insert("CONDIA_TCE (UG, BALCO, IE, DATAE, DEBIT, CREDI)", {{1, "111111900", 4, Day(2, 1), 1000, 0}});
    ExpectValores(Quadro(), {{36, "32|0"}, {81, "102|0"}, {64, "92|0"}, {510, "5700|0"}});
    dia = Day(10, 3);
    Execute("DELETE FROM CONDIA_TCE WHERE DATAE IN ('2020-01-02', '2020-12-31', '2021-01-01') OR "
            "(DATAE = '2020-01-01' AND IE = 4)");
    Execute("DELETE FROM RECEIT WHERE DTLAN <> :dia", {{"dia", dia}});

    parametros.excluiIntra = true;
    ExpectValores(Quadro(), {{22, "0|0"}, {190, "0|0"}, {64, "0|0"}, {197, "0|0"}, {570, "6567|0"}});
    parametros = {.empresa = "2"};
    ExpectValores(Quadro(), {{10, "90|0"}, {70, "0|0"}, {81, "absent"}, {570, "90|0"}});
}

TEST_F(FluxoCaixaTest, ExtraBudgetLinesLeaveOutTransfersCarriedCommitmentsAndInvestmentLosses) {
    Insert("EXTRA (EMPRESA, EXTRA, BALCO_TCE)", {{1, 1, "218810100"}, {1, 2, "114910100"}, {2, 1, "114910100"}});
    Insert("RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO)",
           {{1, 1, "S", 1, "321201"}, {2, 1, "S", 2, "312901"}, {3, 1, "S", {}, "323701"}});
    Insert("RECEIT (NLANC, FICHA, CONTAD, DTLAN, VAREC)", {{1, 1, 1, dia, 70}, {2, 2, 2, dia, 5}, {3, 3, 1, dia, 900}});
    Insert("DESDIS (FICHA, EMPRESA, EXTRA, BALCO)",
           {{1, 1, "S", "321201"}, {2, 1, "S", "321101"}, {3, 1, "S", "323701"}});
    Insert("DESPES (PKEMP, FICHA)", {{1, 1}, {2, 2}, {3, 3}});
    Insert("RATEIO_PAGAMENTO (PKEMP, DTLAN, VALOR)", {{1, dia, 45}, {2, dia, 800}, {3, dia, 900}});
    ExpectValores(Quadro(), {{63, "70|0"}, {196, "40|0"}});

    // Payments of the year's first and last days count; those of the days around it do not.
    Insert("RATEIO_PAGAMENTO (PKEMP, DTLAN, VALOR)",
           {{1, Day(31, 12, 2019), 8}, {1, Day(1, 1), 1}, {1, Day(31, 12), 2}, {1, Day(1, 1, 2021), 4}});
    ExpectValores(Quadro(), {{196, "43|0"}});
}

TEST_F(FluxoCaixaTest, TakingInvestmentsOutOfCashTurnsTheirTransfersIntoFlows) {
    Arrecada("1321.00.4.1.00", 30, 2);
    Arrecada("1321.00.1.1.00", 4);
    Insert("TRANSFERENCIA (NTRANSF, CONTADORIGEM, CONTADDESTINO, DTLAN, VALOR)",
           {{1, 1, 2, dia, 300}, {2, 2, 1, dia, 120}});
    Guarda("1_1_86_0066", 17);
    opcoes.retiraAplicacaoRPPS = true;
    ExpectValores(Quadro(), {{36, "4|0"}, {66, "120|17"}, {199, "300|0"}, {510, "5000|0"}, {570, "4824|17"}});
}

TEST_F(FluxoCaixaTest, ThePreviousYearComesFromTheStoreAndItsTotalsAreSummedAnew) {
    Paga("3.1.90.11.00", 300, "12");
    Guarda("1_1_1_0021", 100);
    Guarda("1_1_1_0021", 20, 2);
    Guarda("1_1_1_0020", 9999);
    Guarda("1_1_98_0063", 5);
    // Each of the lines that were stored as another kind.
    Guarda("1_2_5_0182", 3);
    Guarda("1_2_5_0183", 4);
    Guarda("1_2_5_0184", 6);
    Guarda("1_2_5_0190", 7);
    Guarda("1_2_5_0191", 11);
    Guarda("2_4_3_0310", 12);
    Guarda("2_4_3_0320", 13);
    Guarda("3_6_4_0420", 14);
    Guarda("3_6_4_0425", 15);
    Guarda("1_2_5_0185", 9999);
    Guarda("3_6_4_0430", 50);
    Guarda("1_2_3_0081_12", 30);
    Guarda("1_2_3_0081_10", 8, 1, "SAÚDE");
    Guarda("1_2_3_0081_15", 0);
    Guarda("4_7_5_0510", 1000);

    const Table quadro = Quadro();
    ExpectValores(quadro, {{20, "0|120"},
                           {62, "0|5"},
                           {182, "0|3"},
                           {183, "0|4"},
                           {184, "0|6"},
                           {190, "0|7"},
                           {191, "0|11"},
                           {310, "0|12"},
                           {320, "0|13"},
                           {420, "0|14"},
                           {425, "0|15"},
                           {410, "0|79"},
                           {81, "0|8"},
                           {82, "300|30"},
                           {83, "absent"},
                           {570, "5400|1160"}});
    EXPECT_EQ(quadro.Find({{"ORDEM", 81}})->Text("NOME"), "     SAÚDE");
    EXPECT_EQ(quadro.Find({{"ORDEM", 82}})->Text("NOME"), "     EDUCAÇÃO");
    ExpectValores(LOAD_XML_DB(Db(), "BG_ANEXO_14.XML").value(), {{570, "5400|1160"}});
    ExpectValores(Quadro(2021), {{430, "absent"}});
}

TEST_F(FluxoCaixaTest, OlderYearsHaveTheirOwnLines) {
    const auto movimenta = [this](int ano) {
        dia = Day(10, 3, ano);
        Arrecada("1718.01.2.1.00", 1000);
        Arrecada("1721.01.02.00", 400);
        Arrecada("2418.10.1.1.00", 70);
        Paga("3.3.71.70.00", 7);
        Paga("4.6.91.71.00", 45);
    };
    movimenta(2016);
    Arrecada("9517.21.01.02", -80, 1, 2);
    ExpectValores(Quadro(2016), {{51, "400|0"}, {185, "80|0"}, {190, "45|0"}, {451, "0|0"}, {23, "0|0"}});
    movimenta(2019);
    ExpectValores(
        Quadro(2019),
        {{51, "1000|0"}, {430, "70|0"}, {81, "7|0"}, {186, "absent"}, {190, "0|0"}, {451, "45|0"}, {23, "absent"}});

    Imprime(2018);
    EXPECT_TRUE(test::Prints(printed.Last(), "1FC - QUADRO DE RECEITAS"));
    EXPECT_TRUE(test::Prints(printed.Last(), "3FC - QUADRO DE DESEMBOLSOS"));
}

TEST_F(FluxoCaixaTest, PaymentsWithoutCodesTakeTheirCommitmentsUnderALiftedLock) {
    PagaRestosSemCodigos();
    Execute("CREATE EXCEPTION TRAVADO 'Diário travado'");
    Execute(R"(CREATE TRIGGER TRAVA FOR CONDIA_TCE BEFORE UPDATE AS BEGIN
        IF (NEW.CREDI > 1000 OR NEW.DATAE <= (SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = NEW.UG)) THEN
            EXCEPTION TRAVADO;
        END)");
    Insert("CONDIA_TCE (SEQUENCIA, UG, BALCO, CREDI, NDOC, ANO_DOC)", {{9, 1, "631400000", 5000, "7", 2019}});
    const QStringList antes = Codigos();
    EXPECT_THROW(Quadro(), Error);
    EXPECT_EQ(Codigos(), antes);
    EXPECT_THAT(Travas(), ElementsAre("30/11/2020", "null"));

    Execute("DELETE FROM CONDIA_TCE WHERE SEQUENCIA = 9");
    ExpectValores(Quadro(), {{81, "40|0"}, {360, "5|0"}});
    EXPECT_THAT(Codigos(), ElementsAre("3.3.90.30.00|12|361", "4.4.90.52.00|null|null", "null|null|null"));
    EXPECT_THAT(Travas(), ElementsAre("30/11/2020", "null"));
}

// Beside those of PagaRestosSemCodigos: payments of commitment 7 without codes (4, 6 and 7), one with its codes (5),
// and payments of the missing commitment 8 that no line of the period takes, a closing entry (IE 33) and an account
// outside the chart. Entity 3 is incorporated.
TEST_F(FluxoCaixaTest, CompletedPaymentsCountUnderTheCodesOfTheirCommitments) {
    PagaRestosSemCodigos();
    Insert("TABEMPRESA (EMPRESA, INCORPORADO)", {{3, "S"}});
    Insert("CONPLA_TCE (BALCO, TITCO)", {{"632200000", "RP nao processados pagos"}});
    Insert("DESDIS (FICHA, EMPRESA, EXTRA, BALCO)", {{2, 3, "S", "321101"}});
    Insert("DESPES (PKEMP, FICHA, NEMPG, ANO_RESTO, CATEC_ANT, CFPRO_ANT)",
           {{2, 2, 7, "2019", "3.3.90.39.00", "04.122.0002.2001.0000"}});
    Insert("CONDIA_TCE (SEQUENCIA, UG, BALCO, IE, DATAE, CREDI, NDOC, ANO_DOC, CDCATEC, CDFUNCAO, CDSUBFUNCAO)",
           {{4, 1, "632200000", 4, dia, 300, "7", 2019, {}, {}, {}},
            {5, 1, "631400000", 4, dia, 10, "9", 2019, "3.3.90.30.00", "12", "361"},
            {6, 1, "631400000", 33, dia, 1000, "7", 2019, {}, {}, {}},
            {7, 3, "631400000", 4, dia, 20, "7", 2019, {}, {}, {}},
            {8, 1, "631400000", 33, dia, 2000, "8", 2019, "4.4.90.52.00", {}, {}},
            {9, 1, "631499999", 4, dia, 700, "8", 2019, "4.4.90.52.00", {}, {}}});
    const auto codigos = [this] {
        return Lines("SELECT CDCATEC, CDFUNCAO, CDSUBFUNCAO FROM CONDIA_TCE WHERE SEQUENCIA < 9 ORDER BY SEQUENCIA");
    };

    // Education: 40 and 300 completed, with the 10 that had the codes; the closing entry 6 is no payment of the period,
    // and the incorporated entity's payment keeps no codes. Line 360 keeps the 5 of the missing commitment 8.
    const auto confere = [this] {
        ExpectValores(Quadro(), {{81, "350|0"}, {82, "absent"}, {80, "350|0"}, {360, "5|0"}});
    };
    confere();
    EXPECT_THAT(codigos(),
                ElementsAre("3.3.90.30.00|12|361", "4.4.90.52.00|null|null", "null|null|null", "3.3.90.30.00|12|361",
                            "3.3.90.30.00|12|361", "3.3.90.30.00|12|361", "null|null|null", "4.4.90.52.00|null|null"));
    EXPECT_THAT(Travas(), ElementsAre("30/11/2020", "null", "null"));

    // Once completed, the same books give the same figures, now that no payment that lacks codes changes.
    confere();
}

// A run's shared ledger gives the pass the entries that its own query sums, on each edge of the days, kinds, accounts,
// entities and codes that choose them: the whole table is the same, with investments in cash or out of it, with or
// without the intra-budget entries, of one entity or of all.
TEST_F(FluxoCaixaTest, TheRunsLedgerGivesTheTablesOfItsOwnPass) {
    PagaRestosSemCodigos();
    Insert("CONPLA_TCE (BALCO, TITCO)", {{"632200000", {}}});
    const QDate antes = Day(31, 12, 2019), primeiro = Day(1, 1), segundo = Day(2, 1), ultimo = Day(31, 12),
                depois = Day(1, 1, 2021);
    const Value nulo;
    Insert("CONDIA_TCE (UG, BALCO, IE, DATAE, DEBIT, CREDI, ISF, CDCATEC, CDFUNCAO, CDSUBFUNCAO, CODRE, EVENTO)",
           {{1, "622130400", 4, primeiro, 0, 1, nulo, "3.3.90.30.00", "04", "122", nulo, "E1"},
            {1, "622130400", 4, ultimo, 0, 2, nulo, "3.3.90.30.00", "04", "122", nulo, "E1"},
            {1, "622130400", 4, antes, 0, 4, nulo, "3.3.90.30.00", "04", "122", nulo, "E1"},
            {1, "622130400", 4, depois, 0, 8, nulo, "3.3.90.30.00", "04", "122", nulo, "E1"},
            {1, "622130400", 32, ultimo, 0, 16, nulo, "3.3.90.39.00", "12", "361", nulo, "E2"},
            {1, "622130400", 33, ultimo, 0, 32, nulo, "3.3.90.39.00", "12", "361", nulo, nulo},
            {1, "622130400", nulo, ultimo, 0, 64, nulo, "3.3.90.39.00", "12", "361", nulo, nulo},
            {1, "622130400", 4, ultimo, 0, 128, nulo, "3.3.91.39.00", "12", "361", nulo, nulo},
            {1, "622130400", 4, ultimo, 0, 256, nulo, "3.3.9", "99", nulo, nulo, nulo},
            {2, "622130400", 4, ultimo, 0, 512, nulo, "4.4.90.52.00", "12", "365", nulo, nulo},
            {nulo, "622130400", 4, ultimo, 0, 1024, nulo, "4.4.90.52.00", "12", "365", nulo, nulo},
            {1, "632200000", 4, ultimo, 0, 2048, nulo, "3.1.90.11.00", "12", "361", nulo, nulo},
            {1, "631499999", 4, ultimo, 0, 4096, nulo, "3.1.90.11.00", "12", "361", nulo, nulo},
            {1, "622130300", 4, ultimo, 0, 8192, nulo, "3.1.90.11.00", "12", "361", nulo, nulo},
            {1, "451120200", 33, ultimo, 0, 3, nulo, nulo, nulo, nulo, "1.7.1", nulo},
            {1, "451120200", 34, ultimo, 0, 5, nulo, nulo, nulo, nulo, "1.7.1", nulo},
            {1, "451120200", 4, primeiro, 0, 7, nulo, nulo, nulo, nulo, "1.7.1", nulo},
            {1, "451120200", 4, antes, 0, 9, nulo, nulo, nulo, nulo, "1.7.1", nulo},
            {2, "351120200", 4, segundo, 11, 0, nulo, nulo, nulo, nulo, nulo, nulo},
            {1, "111111900", 1, antes, 13, 0, nulo, nulo, nulo, nulo, nulo, nulo},
            {1, "111111900", 1, segundo, 17, 0, nulo, nulo, nulo, nulo, nulo, nulo},
            {2, "111111900", 1, primeiro, 19, 0, "P", nulo, nulo, nulo, nulo, nulo},
            {2, "114110100", 1, primeiro, 23, 0, nulo, nulo, nulo, nulo, nulo, nulo},
            {2, "114110100", 1, depois, 29, 0, nulo, nulo, nulo, nulo, nulo, nulo}});
    const auto tabela = [&](RazaoCompartilhado* razao) {
        notaSigla_.emplace(Dm().Conexao());
        parametros.data = Day(31, 12);
        const Ambiente ambiente{Dm(), progress, &*notaSigla_, Dm().Conexao(), 2020, razao};
        if (razao)
            Razao(Contexto{ambiente, Entidades::Todas(), {Day(1, 1), Day(31, 12)}}, {"1%"});
        return WriteDataPacket(TdmPCASPFluxoCaixa(ambiente, parametros, opcoes).Carregar().value().quadro);
    };
    for (const bool retira : {false, true}) {
        for (const bool excluiIntra : {false, true}) {
            for (const char* empresa : {"", "1", "2"}) {
                opcoes.retiraAplicacaoRPPS = retira;
                parametros.excluiIntra = excluiIntra;
                parametros.empresa = empresa;
                RazaoCompartilhado razao;
                const QByteArray compartilhada = tabela(&razao);
                EXPECT_EQ(compartilhada, tabela(nullptr)) << retira << excluiIntra << empresa;
            }
        }
    }
    // By hand, of all entities with investments in cash: the opening cash is the fixture's 5000 and 700, the 13 of the
    // day before and the 23 of investments on the first day; not the 9 and 19 of permanent indicator, nor the 17 and
    // 29 of later days.
    opcoes.retiraAplicacaoRPPS = false;
    parametros.excluiIntra = false;
    parametros.empresa = "";
    RazaoCompartilhado razao;
    notaSigla_.emplace(Dm().Conexao());
    const Ambiente ambiente{Dm(), progress, &*notaSigla_, Dm().Conexao(), 2020, &razao};
    Razao(Contexto{ambiente, Entidades::Todas(), {Day(1, 1), Day(31, 12)}}, {"1%"});
    ExpectValores(TdmPCASPFluxoCaixa(ambiente, parametros, opcoes).Carregar().value().quadro, {{510, "5736|0"}});
}

// Once it completed payments, the run's ledger, read before, no longer gives the pass: a second table of the run takes
// the new codes too.
TEST_F(FluxoCaixaTest, PaymentsCompletedInARunCountUnderTheirNewCodesInItsNextTables) {
    PagaRestosSemCodigos();
    RazaoCompartilhado razao;
    notaSigla_.emplace(Dm().Conexao());
    parametros.data = Day(31, 12);
    const Ambiente ambiente{Dm(), progress, &*notaSigla_, Dm().Conexao(), 2020, &razao};
    Razao(Contexto{ambiente, Entidades::Todas(), {Day(1, 1), Day(31, 12)}}, {"1%"});
    for (int vez = 0; vez < 2; ++vez)
        ExpectValores(TdmPCASPFluxoCaixa(ambiente, parametros, opcoes).Carregar().value().quadro,
                      {{81, "40|0"}, {360, "5|0"}});
    EXPECT_EQ(razao.CodigosJaLidos(Dm().Conexao(), {Day(1, 1), Day(31, 12)}), std::nullopt);
}

// An entity's own table completes its own payments only: those of entity 2, of a commitment of the same number, wait
// for entity 2's table.
TEST_F(FluxoCaixaTest, AnEntitysTableCompletesOnlyItsOwnPayments) {
    PagaRestosSemCodigos();
    Insert("DESDIS (FICHA, EMPRESA, EXTRA, BALCO)", {{2, 2, "S", "321101"}});
    Insert("DESPES (PKEMP, FICHA, NEMPG, ANO_RESTO, CATEC_ANT, CFPRO_ANT)",
           {{2, 2, 7, "2019", "3.3.90.39.00", "04.122.0002.2001.0000"}});
    Insert("CONDIA_TCE (SEQUENCIA, UG, BALCO, IE, DATAE, CREDI, NDOC, ANO_DOC)",
           {{4, 2, "631400000", 4, dia, 20, "7", 2019}});

    parametros.empresa = "1";
    ExpectValores(Quadro(), {{81, "40|0"}, {360, "5|0"}});
    EXPECT_THAT(Codigos(),
                ElementsAre("3.3.90.30.00|12|361", "4.4.90.52.00|null|null", "null|null|null", "null|null|null"));
    EXPECT_THAT(Travas(), ElementsAre("30/11/2020", "null"));

    parametros.empresa = "2";
    Quadro();
    EXPECT_THAT(Codigos(),
                ElementsAre("3.3.90.30.00|12|361", "4.4.90.52.00|null|null", "null|null|null", "3.3.90.39.00|04|122"));
    EXPECT_THAT(Travas(), ElementsAre("30/11/2020", "null"));
}

// A read of the run's ledger started before the cash flow completed payments holds their entries as they were: the
// statement that asks after the write must read them as they now are, as it would have without the read ahead.
TEST_F(FluxoCaixaTest, AReadOfTheLedgerStartedBeforeTheCompletionIsNotTheOneTakenAfterIt) {
    PagaRestosSemCodigos();
    RazaoCompartilhado razao;
    notaSigla_.emplace(Dm().Conexao());
    parametros.data = Day(31, 12);
    const Ambiente ambiente{Dm(), progress, &*notaSigla_, Dm().Conexao(), 2020, &razao};
    const Period ano{Day(1, 1), Day(31, 12)};
    razao.Antecipa(Dm().Conexao(), ano, progress.StopToken());
    // Time enough for it to have read the entries without their codes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ExpectValores(TdmPCASPFluxoCaixa(ambiente, parametros, opcoes).Carregar().value().quadro,
                  {{81, "40|0"}, {360, "5|0"}});
    ASSERT_EQ(Codigos().first(), "3.3.90.30.00|12|361");

    const Razao depois(Contexto{ambiente, Entidades::Todas(), ano}, {"6314%"}, {Detalhe::Classificacao});
    const auto creditos = [&](const char* natureza) {
        return depois.Total(
            {.contas = {"6314%"}, .medida = Creditos, .exigePlano = false, .condicao = [&](const Movimento& m) {
                 return m.catec.Texto() == natureza;
             }});
    };
    // By hand: entry 1 (40) now of its commitment's 3.3.90.30.00, entry 2 (5) of its own 4.4.90.52.00; entry 3
    // names its commitment "007", which is no "7" outside SP.
    EXPECT_EQ(creditos("3.3.90"), Currency::FromInteger(40));
    EXPECT_EQ(creditos("4.4.90"), Currency::FromInteger(5));
}

// Payments that lack codes but are of an incorporated entity are not its to complete.
TEST_F(FluxoCaixaTest, WithNothingToCompleteItLiftsNoLockAndWritesNothing) {
    Insert("TABEMPRESA (EMPRESA, INCORPORADO)", {{3, "S"}});
    Insert("CONDIA_TCE (SEQUENCIA, UG, BALCO, IE, DATAE, CREDI, NDOC, ANO_DOC, CDCATEC, CDFUNCAO, CDSUBFUNCAO)",
           {{5, 1, "631400000", 4, dia, 10, "9", 2019, "3.3.90.30.00", "12", "361"},
            {7, 3, "631400000", 4, dia, 20, "7", 2019, {}, {}, {}}});
    Execute("CREATE EXCEPTION ALTERADO 'Alterado'");
    for (const char* tabela : {"TABEMPRESA", "CONDIA_TCE"})
        Execute(
            QString("CREATE TRIGGER INTOCADO_%1 FOR %1 BEFORE UPDATE AS BEGIN EXCEPTION ALTERADO; END").arg(tabela));

    for (const char* uf : {"MS", "SP"}) {
        NoEstado(uf);
        ExpectValores(Quadro(), {{81, "10|0"}, {80, "10|0"}});
    }
    EXPECT_THAT(Travas(), ElementsAre("30/11/2020", "null", "null"));
}

TEST_F(FluxoCaixaTest, OtherStatesCompleteTheCodesTheirOwnWay) {
    PagaRestosSemCodigos();
    NoEstado("SP");
    Quadro();
    EXPECT_EQ(Codigos().last(), "3.3.90.30.00|12|361");

    Execute("UPDATE CONDIA_TCE SET CDCATEC = NULL WHERE SEQUENCIA = 3");
    Insert("ADP_CCR_EMISSAOEMPENHO (EMPRESA, ANO, NEMPG, CATEC, FUNCAO)", {{1, 2019, 7, "44905101", "15"}});
    Quadro();
    EXPECT_EQ(Codigos().last(), "4.4.90.51.01|15|361");

    NoEstado("RO");
    Insert("DESDIS (FICHA, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO)", {{2, 1, "N", "10", "301"}});
    Insert("CONDIA_TCE (SEQUENCIA, UG, BALCO, EVENTO, FICHA_DES)", {{4, 1, "622130400", "3.R.009.2", 2}});
    Quadro();
    EXPECT_EQ(Codigos().last(), "null|10|301");
}

TEST_F(FluxoCaixaTest, AClosedYearIsReadFromItsOwnBooksAndLeftUntouched) {
    PagaRestosSemCodigos();
    Guarda("1_1_1_0021", 100);
    Execute("UPDATE BALANCOANTERIOR SET EXERCICIO = 2018");
    db::Connection& fechado = Db(2019);
    fechado.Execute("INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('111111900', 'F')");
    fechado.Execute("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, DEBIT) VALUES (1, '111111900', '2019-01-01', 33)");

    const db::Transaction desfeita(fechado);
    const Contexto contexto = MontaContexto({Dm(), progress, nullptr, fechado, 2019}, {.data = Day(31, 12, 2019)});
    ExpectValores(TPCASP_FLUXO_CAIXA::GeraQuadro(contexto), {{510, "33|0"}, {21, "0|100"}});
    EXPECT_EQ(Codigos().first(), "null|null|null");
}

TEST_F(FluxoCaixaTest, AnUnapportionedPaymentStopsItUnlessTheQuestionIsClosed) {
    // The first paid order of the year, on its first day; those of the days around the year are not its own.
    Insert("ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG)", {{0, 30, 2, "S", Day(31, 12, 2019)},
                                                              {1, 31, 2, "S", Day(1, 1)},
                                                              {2, 32, 2, "N", dia},
                                                              {3, 33, 2, "S", Day(31, 12)},
                                                              {4, 34, 2, "S", Day(1, 1, 2021)}});
    parametros.empresa = "1";
    for (const bool vaiEfetuar : {true, false}) {
        messages.WillAnswer("sem especificação do empenho", vaiEfetuar);
        EXPECT_FALSE(Modulo().Carregar());
    }
    EXPECT_THAT(messages.Shown(), ElementsAre(test::HasText("ORDEM DE PAGAMENTO N.31 ENTIDADE:2!")));
    EXPECT_FALSE(XML_DB_EXISTE(Db(), "BG_ANEXO_14.XML"));
    // Without it, the one of the year's last day.
    Execute("DELETE FROM ORDPAG WHERE ORDPG = 1");
    messages.WillAnswer("sem especificação do empenho", false);
    EXPECT_FALSE(Modulo().Carregar());
    EXPECT_TRUE(messages.Shown().last().contains("ORDEM DE PAGAMENTO N.33 ENTIDADE:2!"))
        << messages.Shown().last().toStdString();

    messages.WillAnswer("sem especificação do empenho", std::nullopt);
    EXPECT_TRUE(Modulo().Carregar());
}

TEST_F(FluxoCaixaTest, PrintsTheMainTableItsSupplementsMarkersAndNote) {
    Arrecada("1718.01.2.1.00", 1000);
    Paga("3.1.90.11.00", 300, "12");
    Paga("3.3.50.43.00", 9);
    Insert("DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, RTF)", {{18, 1000, "202012100", "O caixa cresceu."}});
    Insert("SIGLA_NOTAS (ID, NUMERO, TIPO, CHAVE, CDS, GRUPO, N1, SIGLA)",
           {{1, 18, 1000, "202012100", "cdsFLUXO_CAIXA", "1", "1P1S40O0C", "N1"},
            {2, 18, 1000, "202012100", "Cds_3FC", "3", "1P2S81O12C", "N2"}});
    Imprime();

    const QStringList linhas = test::BodyLines(printed.Last());
    EXPECT_THAT(linhas,
                testing::IsSupersetOf({"  TRANSFERÊNCIAS RECEBIDAS|A N1|1.000,00|0,00", "     EDUCAÇÃO|N2|300,00|0,00",
                                       "Total das Transferências Recebidas|1.000,00|0,00",
                                       "Total das Transferências Concedidas|9,00|0,00", "O caixa cresceu."}));
    EXPECT_TRUE(test::Prints(printed.Last(), "Receita Agropecuária"));
    EXPECT_TRUE(test::Prints(printed.Last(), "B - QUADRO DE DESEMBOLSOS"));
    EXPECT_FALSE(test::Prints(printed.Last(), "1FC"));

    NoEstado("RR");
    messages.WillAnswer("folhas separadas", true);
    Imprime();
    ASSERT_EQ(printed.documents.size(), 3);
    EXPECT_EQ(printed.documents[1].pages.size(), 4);
    EXPECT_FALSE(test::Prints(printed.documents[1], "O caixa cresceu."));
    EXPECT_TRUE(test::Prints(printed.Last(), "O caixa cresceu."));

    // The note on its own signs once, under its last line, however many pages it takes.
    QStringList paragrafos;
    for (int paragrafo = 1; paragrafo <= 90; ++paragrafo)
        paragrafos << QString("Parágrafo %1 da nota.").arg(paragrafo);
    Execute("UPDATE DOCUMENTOS_RTF SET RTF = :texto", {{"texto", paragrafos.join(u'\n')}});
    parametros.assinaturas[1] = {true, "Helena Duarte", "Contadora", "123.456.789-09"};
    messages.WillAnswer("folhas separadas", true);
    Imprime();
    const report::Document& nota = printed.Last();
    ASSERT_GE(nota.pages.size(), 2U);
    for (const report::Page& pagina : nota.pages)
        EXPECT_FALSE(test::PageLines(pagina, report::Strip::Role::PageFooter).join(u'|').contains(u"Helena"));
    EXPECT_EQ(test::BodyLines(nota).filter("Helena Duarte").size(), 1);
    EXPECT_TRUE(test::PageLines(nota.pages.back()).join(u'|').contains(u"Helena Duarte"));
}

TEST_F(FluxoCaixaTest, InPernambucoThePeriodIsASpanOfMonths) {
    NoEstado("PE");
    opcoes = {.mesDe = 3, .mesAte = 5};
    Imprime();
    EXPECT_EQ(test::LineWith(printed.Last(), "INICIAL"), "CAIXA E EQUIVALENTE DE CAIXA INICIAL EM 29/02/2020|5.600,00");
    for (const char* texto : {"MARçO A MAIO", "FINAL EM 31/05/2020", "INFORMADO"})
        EXPECT_TRUE(test::Prints(printed.Last(), texto)) << texto;
}

} // namespace
} // namespace statements
