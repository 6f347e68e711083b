#include "statements/budget_balance/balanco_orcamentario.h"

#include "core/configuration.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"
#include "tests/statements/catalogue/linhas.h"
#include "tests/support/suite.h"

namespace statements {
namespace {

using test::Day;
using test::ExpectValores;

class BalancoOrcamentarioTest : public test::BareBooksTest {
protected:
    BalancoOrcamentarioTest() {
        Insert("TABEMPRESA (EMPRESA, TIPO)", {{1, 1}, {2, 8}});
        Receitas();
        Despesas();
        Restos();
    }

    void Receitas() {
        Insert("RECDIS (FICHA, EMPRESA, EXTRA, CODRE)", {{1, 1, "N", "1118.01.1.1.00"},
                                                         {2, 1, "N", "1718.01.2.1.00"},
                                                         {3, 1, "N", "9517.00.0.0.00"},
                                                         {4, 1, "N", "2118.01.6.1.00"},
                                                         {5, 1, "N", "2119.00.1.1.00"},
                                                         {6, 2, "N", "7218.03.1.1.00"},
                                                         {7, 2, "N", "9990.00.0.0.00"},
                                                         {8, 1, "S", "1118.01.1.1.00"}});
        Execute("INSERT INTO RECORC (FICHA, EMPRESA, CODRE, TOTOR) SELECT FICHA, EMPRESA, CODRE, "
                "DECODE(FICHA, 1, 1000, 2, 500, 3, -100, 4, 70, 5, 30, 6, 200, 7, 40) FROM RECDIS WHERE EXTRA = 'N'");
        Insert("RECORC_DEDUCOES (FICHA, CODRE, CODRE_REF, VALOR)", {{2, "1718.01.2.1.00", "9517.00.0.0.00", -100}});
        Insert("RECALP (FICHA, FICHA_DEDUZ, DTLAN, VALOR)", {{1, {}, Day(1, 3), 50},
                                                             {1, {}, Day(30, 6), 2},
                                                             {1, {}, Day(1, 12), 7},
                                                             {3, 2, Day(1, 3), -10},
                                                             {7, {}, Day(1, 12), 5}});
        Insert("RECEIT (NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC)", {{1, 1, {}, Day(30, 6), 600.25_brl},
                                                                   {2, 1, {}, Day(1, 7), 9000},
                                                                   {3, 2, {}, Day(5, 2), 300},
                                                                   {4, 3, 2, Day(5, 2), -60},
                                                                   {5, 4, {}, Day(5, 2), 20},
                                                                   {6, 6, {}, Day(5, 2), 150},
                                                                   {7, 8, {}, Day(5, 2), 999}});
    }

    void Despesas() {
        Insert("DESDIS (FICHA, EMPRESA, EXTRA, CATEC, MODALIDADE, SUBFUNCAO, TIPO, DOTAC)",
               {{1, 1, "N", "3.1.90.11.00", "90", "122", {}, 900},
                {2, 1, "N", "3.1.91.13.00", "91", "122", {}, 200},
                {3, 1, "N", "4.6.90.71.00", "90", "843", {}, 80},
                {4, 1, "N", "4.6.90.77.00", "90", "843", {}, 70},
                {5, 1, "N", "4.6.90.76.00", "90", "846", {}, 11},
                {6, 1, "N", "9.9.99.99.00", "99", "999", {}, 25},
                {7, 2, "N", "9.9.99.99.00", "99", "997", "PR", 240}});
        Insert("DESALD (NLANC, FICHA, DTLAN, IE, REAB_SALDO, VALOR)", {{1, 1, Day(1, 2), 3, {}, 100},
                                                                       {2, 1, Day(1, 2), 3, "S", 8},
                                                                       {3, 1, Day(1, 9), 3, "N", 500},
                                                                       {4, 1, Day(30, 6), 3, "N", 4}});
        Insert("CONDIA_TCE (UG, BALCO, IE, DATAE, DEBIT)", {{1, "522120202", 4, Day(1, 2), 8},
                                                            {1, "522120202", 4, Day(30, 6), 1},
                                                            {1, "522120202", 31, Day(1, 2), 2},
                                                            {1, "522120202", 32, Day(1, 2), 77}});
        Insert("DESPES (PKEMP, FICHA, TPEM, CATEC, DATAE, VADEM, SUBEM, DTPAG, VAPAG)",
               {{1, 1, "OR", "3.1.90.11.01", Day(1, 2), 1000, 0, Day(3, 2), 400},
                {2, 1, "AN", "3.1.90.11.01", Day(9, 2), -50, 0, {}, 0},
                {3, 2, "OR", "3.1.91.13.03", Day(1, 2), 150, 0, Day(1, 7), 150},
                {4, 4, "OR", "4.6.90.77.01", Day(1, 2), 20, 0, {}, 0},
                // Committed, liquidated and paid on the period's last day; committed on the day after.
                {5, 1, "OR", "3.1.90.11.01", Day(30, 6), 30, 0, Day(30, 6), 30},
                {6, 4, "OR", "4.6.90.77.01", Day(1, 7), 7, 0, {}, 0}});
        Insert("LIQUIDACAO (PKEMP, NUMSUB, DATAE, VADEM)",
               {{1, 1, Day(2, 2), 700}, {3, 1, Day(1, 7), 150}, {5, 1, Day(30, 6), 30}});
    }

    void Restos() {
        Insert("DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC)",
               {{20, 1, "S", "321101", {}}, {21, 1, "S", "321102", "N"}});
        const QDate em2018(2018, 5, 1);
        const QDate em2019(2019, 5, 1);
        Insert(
            "DESPES (PKEMP, PKEMPA, FICHA, TPEM, ANO_RESTO, CATEC_ANT, NPROCLIQUID, DATAE, VADEM, SUBEM, DTPAG, VAPAG)",
            {{20, {}, 20, "OR", "2018", "3.3.90.30.00", {}, em2018, 100, 0, {}, 0},
             {21, 20, 20, "AN", "2018", "3.3.90.30.00", {}, Day(1, 3), -30, 0, {}, 0},
             {22, {}, 20, "OR", "2019", "3.3.90.39.00", "N", em2019, 500, 0, Day(1, 4), 200},
             {23, {}, 21, "OR", "2019", "4.4.90.52.00", "S", em2019, 60, 0, Day(1, 4), 45},
             {24, {}, 20, "RD", "2019", "3.3.90.39.00", {}, em2019, 7000, 0, {}, 0},
             {25, 24, 20, "RE", "2019", "3.3.90.39.00", {}, em2019, 8000, 0, {}, 0},
             // Cancelled, liquidated and paid on the period's last day and on the day after.
             {26, 22, 20, "AN", "2019", "3.3.90.39.00", {}, Day(30, 6), -5, 0, {}, 0},
             {27, 22, 20, "AN", "2019", "3.3.90.39.00", {}, Day(1, 7), -1000, 0, {}, 0},
             // Cancelled on the period's first day: no longer inscribed.
             {28, 22, 20, "AN", "2019", "3.3.90.39.00", {}, Day(1, 1), -2, 0, {}, 0}});
        Insert("LIQUIDACAO (PKEMP, NUMSUB, DATAE, VADEM)",
               {{22, 1, Day(1, 4), 350}, {22, 2, Day(30, 6), 20}, {22, 3, Day(1, 7), 1000}});
        Insert("DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG)", {{22, 1, Day(30, 6), 10}, {22, 2, Day(1, 7), 1000}});
    }

    TdmPCASPBalOrc Modulo(int exercicio = 2020) {
        return {{Dm(), progress, nullptr, Dm().Conexao(), exercicio}, parametros, opcoes};
    }
    BalancoOrcamentario Carregar(int exercicio = 2020) { return Modulo(exercicio).Carregar().value(); }

    Parametros parametros{.mes = "JUNHO", .data = Day(30, 6), .descTipoBalanco = "CONSOLIDADO"};
    OpcoesDoBalancoOrcamentario opcoes;
};

TEST_F(BalancoOrcamentarioTest, RevenueIsNetOfItsDeductionsAndEndsInTheDeficit) {
    const BalancoOrcamentario balanco = Carregar();
    ExpectValores(balanco.receitas, {{20, "1000|1052|600,25|-451,75"},
                                     {279, "400|390|240|-150"},
                                     {60, "200|200|150|-50"},
                                     {30, "absent"},
                                     {430, "30|30|0|-30"},
                                     {830, "70|70|20|-50"},
                                     {820, "0|0|0|0"},
                                     {900, "1700|1742|1010,25|-731,75"},
                                     {910, "null|null|139,75|null"},
                                     {920, "1700|1742|1150|null"},
                                     {945, "40|45|0|null"},
                                     {950, "null|104|0|null"},
                                     {960, "null|11|0|null"},
                                     {930, "40|160|0|null"}});
    ExpectValores(balanco.receitasIntra, {{130, "200|200|150|-50"}, {134, "absent"}});
}

TEST_F(BalancoOrcamentarioTest, ExpenseSeparatesRefinancingAndReservesAndLeavesCarriedCommitmentsOut) {
    Execute("UPDATE DESPES SET CATEC = CATEC_ANT WHERE ANO_RESTO IS NOT NULL");
    const BalancoOrcamentario balanco = Carregar();
    ExpectValores(balanco.despesas, {{3, "1100|112|1212|1130|730|430|82"},
                                     {13, "80|0|80|0|0|0|80"},
                                     {63, "70|0|70|20|0|0|50"},
                                     {20, "25|0|25|0|0|0|25"},
                                     {80, "1275|112|1387|1150|730|430|237"},
                                     {90, "null|null|null|0|null|null|null"},
                                     {101, "240|0|240|0|0|0|240"}});
    ExpectValores(balanco.despesasIntra, {{1003, "200|0|200|150|0|0|50"}, {1013, "81|0|81|20|0|0|61"}});

    parametros.data = Day(31, 12);
    ExpectValores(Carregar().despesas,
                  {{90, "null|null|null|8853,25|null|null|null"}, {100, "1275|612|1887|10010,25|880|580|730"}});
}

TEST_F(BalancoOrcamentarioTest, LeavingIntraOutTouchesOnlyTheMainTables) {
    parametros.excluiIntra = true;
    const BalancoOrcamentario balanco = Carregar();
    ExpectValores(balanco.receitas, {{60, "absent"}, {920, "1500|1542|1000|null"}});
    ExpectValores(balanco.despesas, {{3, "900|112|1012|980|730|430|32"}});
    ExpectValores(balanco.receitasIntra, {{131, "200|200|150|-50"}});
    ExpectValores(balanco.despesasIntra, {{1003, "200|0|200|150|0|0|50"}});
}

// Each expense line measured from the books keeps the query of its commitments as the suite writes it, and that query
// gives the line's committed figure, for every kind of balance; totals and headings keep none.
TEST_F(BalancoOrcamentarioTest, EachExpenseLineKeepsTheQueryOfItsCommitments) {
    Execute("UPDATE DESDIS SET ELEMENTO = '91' WHERE FICHA = 2");
    Execute("UPDATE DESDIS SET SUBFUNCAO = '997', ELEMENTO = '91' WHERE FICHA = 7");
    Insert("DESPES (PKEMP, FICHA, TPEM, CATEC, DATAE, VADEM, SUBEM, DTPAG, VAPAG)",
           {{30, 7, "OR", "7.9.91.99.00", Day(3, 2), 12, 0, {}, 0},
            {31, 6, "OR", "9.9.99.99.00", Day(3, 2), 5, 0, {}, 0}});
    const BalancoOrcamentario consolidado = Carregar();
    EXPECT_EQ(consolidado.despesas[consolidado.despesas.Locate({{"ORDEM", 3}}).value()].Text("FILTRO"),
              "SELECT CAST(COALESCE(SUM(D.VADEM),0) AS DOUBLE PRECISION) AS \"DEMP_ACUM\" FROM DESPES D INNER JOIN "
              "DESDIS ON DESDIS.FICHA= D.FICHA WHERE D.DATAE <= '30.06.2020'    AND (D.CATEC LIKE '3.1%') ");

    struct Caso {
        const char* empresa;
        bool excluiIntra;
    };
    for (const auto& [empresa, excluiIntra] : {Caso{"", false}, Caso{"1", false}, Caso{"2", false}, Caso{"", true}}) {
        SCOPED_TRACE(std::string(empresa) + (excluiIntra ? " sem intra" : ""));
        parametros.empresa = empresa;
        parametros.excluiIntra = excluiIntra;
        const BalancoOrcamentario balanco = Carregar();
        int consultas = 0;
        for (const Table* quadro : {&balanco.despesas, &balanco.despesasIntra}) {
            for (const Row& linha : *quadro) {
                const QString filtro = linha.Text("FILTRO");
                const int ordem = linha.Int("ORDEM");
                if (ordem == 2 || ordem == 40 || ordem == 90 || ordem == 1001) {
                    EXPECT_EQ(filtro, QString()) << ordem;
                    continue;
                }
                if (filtro.isEmpty())
                    continue;
                ++consultas;
                EXPECT_EQ(Scalar(filtro).Money(), linha.Money("DEMP_ACUM")) << ordem << ' ' << filtro.toStdString();
            }
        }
        EXPECT_EQ(consultas, 20) << "twelve lines of the main table, eight of the intra-budget one";
    }
}

TEST_F(BalancoOrcamentarioTest, AnEntityWithoutMovementGivesZerosUnderTheTwoHeadings) {
    parametros.empresa = "9";
    const BalancoOrcamentario balanco = Carregar();
    ExpectValores(balanco.receitas, {{1, "0|0|0|0"}, {10, "absent"}, {410, "0|0|0|0"}, {930, "0|0|0|null"}});
    ExpectValores(balanco.despesas, {{100, "0|0|0|0|0|0|0"}});
    ExpectValores(balanco.restos.naoProcessados, {{20, "0|0|0|0|0|0"}});
    EXPECT_TRUE(balanco.receitasIntra.IsEmpty());
}

TEST_F(BalancoOrcamentarioTest, CarriedCommitmentsSplitByYearAndByWhetherTheyWereLiquidated) {
    const QuadrosDeRestos restos = Carregar().restos;
    ExpectValores(restos.naoProcessados, {{5, "100|500|370|210|37|353"}, {20, "100|500|370|210|37|353"}});
    ExpectValores(restos.processados, {{11, "0|60|0|45|0|15"}, {20, "0|60|0|45|0|15"}});

    Execute("UPDATE DESPES SET CATEC = CATEC_ANT, CATEC_ANT = NULL WHERE PKEMP = 23");
    ExpectValores(Carregar().restos.processados, {{11, "0|60|0|0|0|60"}});
}

TEST_F(BalancoOrcamentarioTest, TheYearsOwnInscriptionsShowOnlyWhenItsBooksClose) {
    Execute("UPDATE DESPES SET PKEMPA = 1 WHERE PKEMP = 2");
    opcoes.inscricao = Inscricao::DoExercicio;
    parametros.empresa = "1";
    ExpectValores(Carregar().restos.naoProcessados, {{3, "0|0|0|0|0|0"}, {5, "600|0|370|210|37|353"}});

    Execute("UPDATE TABEMPRESA SET TIPO = 8");
    const BalancoOrcamentario balanco = Carregar();
    ExpectValores(balanco.restos.naoProcessados, {{3, "0|400|0|0|0|400"}});
    ExpectValores(balanco.restos.processados, {{3, "0|300|0|0|0|300"}});
    Modulo().Imprimir(balanco);
    EXPECT_TRUE(test::Prints(printed.Last(), "EM 30 DE"));
}

TEST_F(BalancoOrcamentarioTest, OlderYearsHaveTheirOwnLines) {
    Execute("UPDATE DESPES SET ANO_RESTO = '2017', DATAE = '2017-05-01' WHERE PKEMP = 22");
    const BalancoOrcamentario de2018 = Carregar(2018);
    ExpectValores(de2018.receitas, {{945, "absent"}, {930, "null|115|0|null"}, {279, "400|390|240|-150"}});
    ExpectValores(de2018.despesas, {{20, "25|0|25|0|0|0|25"},
                                    {30, "240|0|240|0|0|0|240"},
                                    {101, "absent"},
                                    {40, "1445|112|1557|1130|730|430|427"}});
    ExpectValores(de2018.restos.naoProcessados, {{5, "0|500|370|210|37|93"}});
    Modulo(2018).Imprimir(de2018);
    EXPECT_TRUE(test::Prints(printed.Last(), "ANEXO 2 - DEMONSTRATIVO DE EXECUÇÃO"));

    ExpectValores(Carregar(2017).receitas, {{279, "absent"}, {430, "100|100|20|-80"}, {830, "0|0|0|0"}});
}

TEST_F(BalancoOrcamentarioTest, LeavesItsTablesAsFilesOnlyWhenItSucceeds) {
    const QString arquivo = Dm().Config().Arquivo(Pasta::Documentos, "RREO_ANX1_RECEITAi.XML");
    parametros.data = {};
    EXPECT_FALSE(Modulo().Carregar());
    parametros.data = Day(30, 6);
    EXPECT_FALSE(TdmPCASPBalOrc({Dm(), progress, nullptr, PcaspDb()}, parametros).Carregar()) << "without the tables";
    EXPECT_THAT(messages.Shown(MessageKind::Warning),
                testing::AllOf(testing::SizeIs(2), testing::Each(test::HasText("O seguinte erro ocorreu. Erro: "))));
    EXPECT_FALSE(QFile::exists(arquivo));

    Carregar();
    ExpectValores(ReadDataPacket(ReadWholeFile(arquivo)), {{130, "200|200|150|-50"}});
}

// The annexes read the six back together, so a table that cannot be stored keeps the others of the earlier run.
TEST_F(BalancoOrcamentarioTest, ReplacesItsTablesAllAtOnce) {
    QStringList tabelas{"RREO_ANX1_RECEITA.XML", "RREO_ANX1_DESPESA.XML", "TPCASP_RESTOS_APAGAR.XML",
                        "TPCASP_RESTOS_APAGARi.XML", "RREO_ANX1_RECEITAi.XML"};
    for (const QString& tabela : tabelas)
        WriteFileSafely(Dm().Config().Arquivo(Pasta::Documentos, tabela), "antigo");
    const QString ultima = Dm().Config().Arquivo(Pasta::Documentos, "RREO_ANX1_DESPESAi.XML");
    QDir().mkpath(ultima);

    EXPECT_FALSE(Modulo().Carregar());
    EXPECT_THAT(messages.Shown(MessageKind::Warning), testing::ElementsAre(test::HasText("RREO_ANX1_DESPESAi.XML")));
    for (const QString& tabela : tabelas)
        EXPECT_EQ(ReadWholeFile(Dm().Config().Arquivo(Pasta::Documentos, tabela)), "antigo") << tabela;

    QDir().rmdir(ultima);
    Carregar();
    for (const QString& tabela : tabelas << "RREO_ANX1_DESPESAi.XML")
        EXPECT_NO_THROW(ReadDataPacket(ReadWholeFile(Dm().Config().Arquivo(Pasta::Documentos, tabela)))) << tabela;
}

TEST_F(BalancoOrcamentarioTest, PrintsItsTablesAndWhatTheCallerAsksFor) {
    Insert("DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, RTF)", {{12, 1000, "202006100", "O déficit foi coberto."}});
    parametros.assinaturas[1] = {true, "Helena Duarte", "Contadora", "123.456.789-09"};
    opcoes.imprimeIntra = true;
    Modulo().Imprimir(Carregar());
    EXPECT_EQ(test::LineWith(printed.Last(), "TOTAL (VII)"), "TOTAL (VII) = (V+VI)|1.700,00|1.742,00|1.150,00");
    for (const char* texto : {"JUNHO(30/06/2020)", "JAN A JUN 2020", "EM 31 DE", "ANEXO B", "foi coberto", "Helena"})
        EXPECT_TRUE(test::Prints(printed.Last(), texto)) << texto;

    parametros.notaExpWS = true;
    opcoes.imprimeIntra = false;
    Modulo().Imprimir(Carregar());
    for (const char* texto : {"ANEXO B", "NOTA EXPLICATIVA"})
        EXPECT_FALSE(test::Prints(printed.Last(), texto)) << texto;
}

} // namespace
} // namespace statements
