// The forecast and the budget of the bimonthly revenue comparison, each in its own column: the bimester's two months
// of the monthly forecast, the year's budget, and the deductions' budget, on small books, worked out by hand.
#include "annexes/despacho.h"
#include "annexes/prestacao/comparativo_bimestral.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

namespace annexes {
namespace {

using namespace annexes::test;

class OrcadoNoBimestre : public ::test::SmallBooksTest {
protected:
    // ORC1 and ORC2 of a heading in the month's bimester.
    std::pair<Currency, Currency> Orcado(int mes, const QString& codre) {
        for (const Row& linha : CarregaComparativoBimestral(Dm(), ContextoDe(Dm(), EscolhasDoMes(mes))))
            if (linha.Text("CODRE") == codre)
                return {linha.Money("ORC1"), linha.Money("ORC2")};
        ADD_FAILURE() << "sem a rubrica " << codre.toStdString();
        return {};
    }
};

TEST_F(OrcadoNoBimestre, CadaBimestreLevaOsSeusDoisMesesDaPrevisao) {
    // A forecast that doubles every month, so that each bimester has a sum of its own.
    Execute("UPDATE PREREC SET VJANEIRO = 1, VFEVEREIRO = 2, VMARCO = 4, VABRIL = 8, VMAIO = 16, VJUNHO = 32, "
            "VJULHO = 64, VAGOSTO = 128, VSETEMBRO = 256, VOUTUBRO = 512, VNOVEMBRO = 1024, VDEZEMBRO = 2048 "
            "WHERE CODRE = '1990.03.1.1.00'");
    // And one of 100.00 a month beside it, under the same heading 1900.
    Execute("UPDATE PREREC SET VJANEIRO = 100, VFEVEREIRO = 100, VMARCO = 100, VABRIL = 100, VMAIO = 100, "
            "VJUNHO = 100, VJULHO = 100, VAGOSTO = 100, VSETEMBRO = 100, VOUTUBRO = 100, VNOVEMBRO = 100, "
            "VDEZEMBRO = 100 WHERE CODRE = '1910.01.1.1.00'");
    const int linhas = Scalar("SELECT COUNT(*) FROM PREREC WHERE CODRE = '1990.03.1.1.00'").Int();
    const int vizinhas = Scalar("SELECT COUNT(*) FROM PREREC WHERE CODRE = '1910.01.1.1.00'").Int();
    ASSERT_GT(linhas, 0);
    ASSERT_GT(vizinhas, 0);
    struct Caso {
        int mes;
        Currency previsto; // Of one forecast row.
    };
    for (const Caso& caso :
         {Caso{1, 3_brl}, Caso{4, 12_brl}, Caso{5, 48_brl}, Caso{8, 192_brl}, Caso{10, 768_brl}, Caso{12, 3'072_brl}}) {
        SCOPED_TRACE(caso.mes);
        const Currency previsto = caso.previsto * linhas;
        // The year's budget of the sheet beside it, whatever the bimester.
        EXPECT_EQ(Orcado(caso.mes, "1990.03.1.1.00"), std::pair(previsto, 89'567.01_brl));
        // Its heading 1900 adds 1910.01's two months, and their budgets of 89,567.01 and 39,682.84.
        EXPECT_EQ(Orcado(caso.mes, "1900.00.0.0.00"), std::pair(previsto + 200_brl * vizinhas, 129'249.85_brl));
    }
}

TEST_F(OrcadoNoBimestre, AsDeducoesTemSoOOrcadoNoExercicio) {
    // The budgeted deductions of the sheets under 1: 268,866.54 of 1218.01, 1,497,567.00 of 1718.01.2, 9,057.54 of
    // 1718.01.5, 5,000.05 of 1718.06, and 1,105,480.20, 199,114.00 and 12,022.15 of 1728.01.1 to .3.
    const std::pair<Currency, Currency> deducoes{Currency(), -3'097'107.48_brl};
    EXPECT_EQ(Orcado(4, "91000.00.0.0.0"), deducoes);
    EXPECT_EQ(Orcado(4, "90000.00.0.0.0"), deducoes);
    // 1218.01's own chain: its deduction reaches 91200.
    EXPECT_EQ(Orcado(4, "91200.00.0.0.0"), std::pair(Currency(), -268'866.54_brl));
}

// A deduction collected on a sheet without a forecast deduction record is no deduction of the comparison: it counts
// in no deduction line, nor in their total.
TEST_F(OrcadoNoBimestre, SoContaADeducaoDeUmaFichaComPrevisaoDeDeducao) {
    const auto arrecadado = [&](const QString& codre) {
        for (const Row& linha : CarregaComparativoBimestral(Dm(), ContextoDe(Dm(), EscolhasDoMes(4))))
            if (linha.Text("CODRE") == codre)
                return std::pair{linha.Money("ARR1"), linha.Money("ARR2")};
        return std::pair<Currency, Currency>{};
    };
    const int ficha = Scalar("SELECT R.FICHA FROM RECDIS R JOIN RECORC_DEDUCOES D ON D.FICHA = R.FICHA "
                             "WHERE R.CODRE = '1218.01.1.1.00'")
                          .Int();
    const auto deduzido = [&](QDate inicio) {
        return Scalar("SELECT COALESCE(SUM(VAREC), 0) FROM RECEIT WHERE FICHADEDUZ = :f AND DTLAN BETWEEN :a AND :b",
                      {{"f", ficha}, {"a", inicio}, {"b", ::test::Day(30, 4)}})
            .Money();
    };
    const Currency noBimestre = deduzido(::test::Day(1, 3));
    const Currency noExercicio = deduzido(::test::Day(1, 1));
    ASSERT_FALSE(noBimestre.IsZero());
    const auto [totalNoBimestre, totalNoExercicio] = arrecadado("90000.00.0.0.0");
    Execute("DELETE FROM RECORC_DEDUCOES WHERE FICHA = :f", {{"f", ficha}});
    EXPECT_EQ(arrecadado("90000.00.0.0.0"), std::pair(totalNoBimestre - noBimestre, totalNoExercicio - noExercicio));
    // Its own chain is gone: nothing else deducts from 1200.
    EXPECT_EQ(arrecadado("91200.00.0.0.0"), (std::pair<Currency, Currency>{}));
}

} // namespace
} // namespace annexes
