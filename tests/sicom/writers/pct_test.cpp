#include "demo/events.h"
#include "tests/sicom/entrega.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PCT : public test::EmptyBooksTest {
protected:
    PCT() {
        Execute("DELETE FROM CONPLA_TCE");
        Insert("CONPLA_TCE (BALCO, N1, N2, N3, N4, N5, N6, N7, TITCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN)",
               {{"100000000", "100000000", "110000000", "111000000", "111100000", "111110000", "111110100", "111110101",
                 "ATIVO", "S", "C", "F"},
                {"111110101", "100000000", "110000000", "111000000", "111100000", "111110000", "111110100", "111110101",
                 "Caixa\r\ngeral", "A", "D", "X"},
                {"311000000", "300000000", "310000000", "311000000", "311100000", "311110000", "311110100", "311110101",
                 "Pessoal", "A", "D", "F"},
                {"999999999", "900000000", "990000000", "999000000", "999900000", "999990000", "999999900", "999999901",
                 "Fora dos níveis", "A", "C", nullptr}});
    }
};

TEST_F(PCT, EachUnitTypeGetsTheLevelsAndTheWholeChart) {
    Execute("UPDATE TABUNIDADE SET CODTCE = '9' WHERE CODLO = '020201'");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"PCT"});
    EXPECT_THAT(entrega.Resumos("PCT", 10), ElementsAre("10012", "10092"));
    EXPECT_EQ(entrega.Registros("PCT", 11).size(), 14u);
    EXPECT_EQ(entrega.Resumos("PCT", 11)[5], "11010602");
    const QString zeros21(21, u'0');
    const QStringList contas = {
        "1201100000000" + zeros21 + "0" + QString(30, u'0') + "01ATIVO DS1000000001",
        "1201111110101" + zeros21 + "1111110100" + zeros21 + "07Caixa geral DA1111101011",
        "1201111110101" + zeros21 + "2111110100" + zeros21 + "07Caixa geral DA1111101012",
        "1201311000000" + zeros21 + "0310000000" + zeros21 + "03Pessoal DA3110000000",
        "1201999999999" + zeros21 + "0" + QString(30, u'0') + "00Fora dos níveis CA9999999990",
    };
    EXPECT_EQ(entrega.Resumos("PCT", 12).mid(0, 5), contas);
    EXPECT_EQ(entrega.Registros("PCT", 12).size(), 10u);
    EXPECT_EQ(entrega.Registros("PCT", 12)[5].Texto(3, 2), "09");
}

TEST_F(PCT, JanuarySendsTheChartWhole) {
    const test::Entrega entrega = test::Mensal(*this, 1, 1, {"PCT"});
    ASSERT_FALSE(entrega.Registros("PCT", 10).empty());
    for (const test::Registro& tipo : entrega.Registros("PCT", 10))
        EXPECT_EQ(tipo.Texto(5, 1), "0");
}

} // namespace
