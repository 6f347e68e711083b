#include "annexes/prestacao/utilizacao_dos_recursos.h"

#include "annexes/prestacao/subanexos.h"
#include "demo/events.h"
#include "tests/annexes/support.h"

namespace annexes {
namespace {

using namespace annexes::test;
using testing::ElementsAre;

class UtilizacaoDosRecursos : public ::test::SmallBooksTest {
protected:
    static constexpr int kRpps = 3;
    Value Liquidado(int mes) {
        return Scalar(
            "SELECT COALESCE(SUM(V.VADEM), 0) FROM VIEWLIQ V JOIN DESPES DP ON DP.PKEMP = V.PKEMP JOIN "
            "DESDIS DD ON DD.FICHA = DP.FICHA WHERE DD.EMPRESA = :e AND DD.EXTRA = 'N' AND EXTRACT(MONTH FROM "
            "V.DATAE) = :m",
            {{"e", kRpps}, {"m", mes}});
    }
    QStringList Linhas(const QString& mes) {
        return Lines("SELECT ENTIDADE FROM TCEMT_ANX_XXXII WHERE MES = :m ORDER BY CODIGO", {{"m", mes}});
    }
};

// The four values add up to the pension entity's budget liquidations of the month (those of extra-budget sheets have
// no expense class); a second fill replaces the first.
TEST_F(UtilizacaoDosRecursos, TheFillSplitsTheMonthsLiquidationsIntoTheirUses) {
    demo::Books books(Db());
    const demo::Empenho empenho = demo::Empenhar(
        books, {.data = ::test::Day(20, 2), .ficha = books.Despesa(kRpps, "3.1.90.01"), .valor = 1'900_brl});
    // March's first and last days, and the days around March.
    demo::Liquidar(books, empenho, ::test::Day(29, 2), 100_brl);
    demo::Liquidar(books, empenho, ::test::Day(1, 3), 400_brl);
    demo::Liquidar(books, empenho, ::test::Day(31, 3), 500_brl);
    demo::Liquidar(books, empenho, ::test::Day(1, 4), 900_brl);
    ASSERT_TRUE(PreencheUtilizacaoDosRecursos(Dm(), kRpps, 3));
    EXPECT_TRUE(messages.Shown().last().startsWith("Preenchimento Automático da Entidade/Periodo: 3/03"));
    const Table marco = CarregaSubanexo(Dm(), ContextoDe(Dm(), EscolhasDoMes(3, kRpps)), Subanexo::XXXII);
    ASSERT_EQ(marco.RowCount(), 1);
    const Row& linha = marco[0];
    EXPECT_EQ(Value(linha.Money("VL_PROV") + linha.Money("VL_OUTR") + linha.Money("VL_DADM") + linha.Money("VL_DAPL")),
              Liquidado(3));
    EXPECT_GE(linha.Money("VL_PROV"), 900_brl);
    EXPECT_FALSE(linha.Money("VL_DADM").IsZero());

    Execute("UPDATE TCEMT_ANX_XXXII SET VL_PROV = 1 WHERE MES = '03'");
    ASSERT_TRUE(PreencheUtilizacaoDosRecursos(Dm(), kRpps, 3));
    EXPECT_EQ(Linhas("03").size(), 1);
    EXPECT_EQ(CarregaSubanexo(Dm(), ContextoDe(Dm(), EscolhasDoMes(3, kRpps)), Subanexo::XXXII)[0].Money("VL_PROV"),
              linha.Money("VL_PROV"));
    // A month without liquidations is written as zeros.
    ASSERT_TRUE(PreencheUtilizacaoDosRecursos(Dm(), 2, 3));
    EXPECT_EQ(Linhas("03").size(), 2);
}

// A fill that the database refuses, or of an entity that is not registered, writes nothing and does not claim success.
TEST_F(UtilizacaoDosRecursos, ARefusedFillRollsBackAndSaysSo) {
    EXPECT_FALSE(PreencheUtilizacaoDosRecursos(Dm(), 77, 3));
    EXPECT_THAT(messages.Shown(), ElementsAre("Entidade 77 não cadastrada: nenhum valor foi preenchido."));
    Execute("ALTER TABLE TCEMT_ANX_XXXII ADD CONSTRAINT SO_ZERO CHECK (VL_DADM = 0)");
    EXPECT_FALSE(PreencheUtilizacaoDosRecursos(Dm(), kRpps, 3));
    EXPECT_THAT(messages.Shown(), ElementsAre(testing::_, "Erro ao Gravar o Registro!"));
    EXPECT_TRUE(Linhas("03").isEmpty());
}

} // namespace
} // namespace annexes
