#include "annexes/prestacao/contribuicoes.h"

#include "annexes/despacho.h"
#include "annexes/frame/moldura.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

namespace annexes {
namespace {

using namespace annexes::test;

class Contribuicoes : public ::test::SmallBooksTest {
protected:
    void SetUp() override {
        Execute("DELETE FROM TCEMT_ANX_VII");
        Execute("DELETE FROM TCEMT_ANX_VIII");
        // Education's employer part of three months, chained, with the employees' last two values; health's
        // retentions.
        for (const char* tabela : {"TCEMT_ANX_VII", "TCEMT_ANX_VIII"}) {
            const QString insere = QString("INSERT INTO %1 (CODIGO, ENTIDADE, MES, ANO, ED_VALOR1, ED_VALOR2, "
                                           "ED_VALOR3, ED_VALOR4, ED_VALOR7, ED_VALOR8, SA_VALOR6) VALUES (0, :e, :m, "
                                           "'2020', :v1, :v2, :v3, :v4, :v7, :v8, :r)")
                                       .arg(tabela);
            const struct {
                int e;
                const char* m;
                int v1, v2, v3, v4, v7, v8, r;
            } linhas[] = {{1, "02", 100, 50, 30, 120, 3, 40, 5},
                          {1, "03", 120, 60, 80, 100, 4, 50, 6},
                          {1, "04", 100, 10, 0, 110, 5, 60, 7},
                          {4, "03", 1, 2, 3, 0, 0, 0, 1}};
            for (const auto& linha : linhas)
                Execute(insere, {{"e", linha.e},
                                 {"m", linha.m},
                                 {"v1", linha.v1},
                                 {"v2", linha.v2},
                                 {"v3", linha.v3},
                                 {"v4", linha.v4},
                                 {"v7", linha.v7},
                                 {"v8", linha.v8},
                                 {"r", linha.r}});
        }
    }
    Contexto Periodo(int de, int ate, int empresa) {
        Escolhas escolhas = EscolhasDoMes(de, empresa);
        escolhas.fim = QDate(2020, ate, 1).addMonths(1).addDays(-1);
        return ContextoDe(Dm(), escolhas);
    }
    Contexto Grupo(int de, int ate) {
        Escolhas escolhas = EscolhasDoMes(de);
        escolhas.escopo = Escopo::Grupo;
        escolhas.grupo = "1";
        escolhas.fim = QDate(2020, ate, 1).addMonths(1).addDays(-1);
        return ContextoDe(Dm(), escolhas);
    }
};

// Over several months the balances come from the first and last month and the movements are summed.
TEST_F(Contribuicoes, APeriodBringsForwardItsFirstMonthAndCarriesForwardItsLast) {
    for (Regime regime : {Regime::Proprio, Regime::Geral}) {
        const Table matriz = CarregaContribuicoes(Dm(), Periodo(2, 4, 1), regime);
        ASSERT_EQ(matriz.RowCount(), 4);
        EXPECT_EQ(matriz[0].Text("SEGURADOS"), "Educação");
        EXPECT_EQ(matriz[0].Money("VALOR1"), 100_brl);
        EXPECT_EQ(matriz[0].Money("VALOR2"), 120_brl);
        EXPECT_EQ(matriz[0].Money("VALOR3"), 110_brl);
        EXPECT_EQ(matriz[0].Money("VALOR4"), 110_brl);
        EXPECT_EQ(matriz[0].Money("VALOR1") + matriz[0].Money("VALOR2") - matriz[0].Money("VALOR3"),
                  matriz[0].Money("VALOR4"));
        EXPECT_EQ(matriz[1].Money("VALOR6"), 18_brl);
        // The employees' movement of every month and their balance of the last.
        EXPECT_EQ(matriz[0].Money("VALOR7"), 12_brl);
        EXPECT_EQ(matriz[0].Money("VALOR8"), 60_brl);
    }
    // A first month without rows brings nothing forward.
    EXPECT_TRUE(CarregaContribuicoes(Dm(), Periodo(1, 3, 1), Regime::Proprio)[0].Money("VALOR1").IsZero());
}

// A month typed with its month and entity alone: the own scheme has nothing to print, the general one prints zeros.
TEST_F(Contribuicoes, AMonthOfBlankValuesPrintsOnlyInTheGeneralScheme) {
    for (const char* tabela : {"TCEMT_ANX_VII", "TCEMT_ANX_VIII"})
        Execute(QString("INSERT INTO %1 (CODIGO, ENTIDADE, MES, ANO) VALUES (0, 2, '06', '2020')").arg(tabela));
    EXPECT_TRUE(CarregaContribuicoes(Dm(), Periodo(6, 6, 2), Regime::Proprio).IsEmpty());
    const Table geral = CarregaContribuicoes(Dm(), Periodo(6, 6, 2), Regime::Geral);
    ASSERT_EQ(geral.RowCount(), 4);
    EXPECT_TRUE(geral[3].Money("VALOR8").IsZero());
    // One value typed is enough for the own scheme.
    Execute("UPDATE TCEMT_ANX_VII SET DE_VALOR6 = 7.25 WHERE ENTIDADE = 2");
    const Table proprio = CarregaContribuicoes(Dm(), Periodo(6, 6, 2), Regime::Proprio);
    ASSERT_EQ(proprio.RowCount(), 4);
    EXPECT_EQ(proprio[3].Money("VALOR6"), Currency::FromCents(725));
}

// The own scheme prints one matrix for the scope; the general one a matrix for each entity.
TEST_F(Contribuicoes, TheGeneralSchemePrintsAMatrixForEachEntity) {
    EXPECT_EQ(CarregaContribuicoes(Dm(), Grupo(3, 3), Regime::Proprio).RowCount(), 4);
    const Table geral = CarregaContribuicoes(Dm(), Grupo(3, 3), Regime::Geral);
    ASSERT_EQ(geral.RowCount(), 8);
    EXPECT_EQ(geral[0].Int("MATRIZ"), 1);
    EXPECT_EQ(geral[4].Int("MATRIZ"), 4);
    EXPECT_EQ(geral[4].Money("VALOR2"), 2_brl);
    EXPECT_EQ(CarregaContribuicoes(Dm(), Periodo(3, 3, 0), Regime::Geral).RowCount(), 4);
    EXPECT_EQ(CarregaContribuicoes(Dm(), Grupo(3, 3), Regime::Proprio)[0].Money("VALOR2"), 62_brl);

    class SemSelecao : public Selecionador {
        std::optional<Selecao> Seleciona(const QString&, const Contexto&) override { return {}; }
    } nenhuma;
    Escolhas escolhas = EscolhasDoMes(2, 1);
    escolhas.aba = Aba::Anexos;
    escolhas.item = 6;
    escolhas.fim = QDate(2020, 4, 30);
    Imprime(Dm(), escolhas, nenhuma);
    const report::Document& impresso = printed.Last();
    // The title's second line stands under its first, above the entity and the period.
    const QStringList cabecalho = ::test::PageLines(impresso.pages.front(), report::Strip::Role::PageHeader);
    ASSERT_GE(cabecalho.size(), 4);
    EXPECT_EQ(cabecalho[1], "AO REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL (RPPS)");
    EXPECT_TRUE(cabecalho[3].contains("(Período de: 01/02/2020 até 30/04/2020)")) << cabecalho[3].toStdString();
    EXPECT_EQ(::test::AmountsWith(impresso, "Educação")[0], 100_brl);
    // A period without rows says where to type them.
    escolhas.mes = 6;
    escolhas.inicio = QDate(2020, 6, 1);
    escolhas.fim = QDate(2020, 6, 30);
    const size_t antes = printed.documents.size();
    Imprime(Dm(), escolhas, nenhuma);
    EXPECT_EQ(printed.documents.size(), antes);
    EXPECT_EQ(messages.Shown().back(), MensagemSemInformacao());
}

// A typed month of the own scheme carries its balances into the later months; a refusal stores nothing of the chain.
TEST_F(Contribuicoes, ATypedMonthCarriesItsBalancesForward) {
    ASSERT_TRUE(EncadeiaRegimeProprio(Dm(), 1, "2020"));
    EXPECT_EQ(Lines("SELECT MES || ':' || ED_VALOR1 || ':' || ED_VALOR4 FROM TCEMT_ANX_VII WHERE ENTIDADE = 1 ORDER "
                    "BY MES"),
              (QStringList{"02:0.00:20.00", "03:20.00:0.00", "04:0.00:10.00"}));

    Execute("UPDATE TCEMT_ANX_VII SET ED_VALOR2 = 500 WHERE ENTIDADE = 1 AND MES = '02'");
    Execute("ALTER TABLE TCEMT_ANX_VII ADD CONSTRAINT TETO CHECK (ED_VALOR1 < 100)");
    EXPECT_FALSE(EncadeiaRegimeProprio(Dm(), 1, "2020"));
    EXPECT_EQ(messages.Shown().back(), "Erro ao Gravar o Registro!");
    EXPECT_EQ(Lines("SELECT ED_VALOR1 FROM TCEMT_ANX_VII WHERE ENTIDADE = 1 AND MES = '03'"), QStringList{"20"});
}

// A month of an earlier year kept in the table chains that year's months; the exercise's stay as they are.
TEST_F(Contribuicoes, AnEarlierYearsMonthChainsItsOwnYear) {
    // January 2019 opens at 10,00, receives 5,00 and pays 1,00: 14,00, which February opens with and closes at 16,00.
    Execute("INSERT INTO TCEMT_ANX_VII (CODIGO, ENTIDADE, MES, ANO, ED_VALOR1, ED_VALOR2, ED_VALOR3) VALUES "
            "(0, 1, '01', '2019', 10, 5, 1)");
    Execute("INSERT INTO TCEMT_ANX_VII (CODIGO, ENTIDADE, MES, ANO, ED_VALOR1, ED_VALOR2, ED_VALOR3) VALUES "
            "(0, 1, '02', '2019', 0, 2, 0)");
    ASSERT_TRUE(EncadeiaRegimeProprio(Dm(), 1, "2019"));
    EXPECT_EQ(
        Lines("SELECT MES || ':' || ED_VALOR1 || ':' || ED_VALOR4 FROM TCEMT_ANX_VII WHERE ENTIDADE = 1 ORDER "
              "BY ANO, MES"),
        (QStringList{"01:10.00:14.00", "02:14.00:16.00", "02:100.00:120.00", "03:120.00:100.00", "04:100.00:110.00"}));
}

} // namespace
} // namespace annexes
