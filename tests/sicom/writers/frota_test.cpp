// The fleet files on the demo's truck and car, spoilt where a case needs it.
#include "tests/sicom/entrega.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Frota = test::SmallBooksTest;

TEST_F(Frota, TheVehicleTypeComesFromTheAccountTitleThenFromTheTypeInAnyCase) {
    const struct {
        const char* descricao;
        const char* tipo;
    } casos[] = {
        {"caminhão basculante", "0304"}, {"MINI-CARRGADEIRA Bobcat", "0406"},
        {"mini-carregadeira", "0406"},   {"Compactador de mão", "9906"},
        {"rolo compactador", "0409"},    {"Motossera", "9904"},
        {"Van escolar", "0306"},         {"Bicicleta", "0301"},
    };
    for (const auto& [descricao, tipo] : casos) {
        Execute("UPDATE VEICULO_TIPO SET DESCRICAO_TIP = :d WHERE CODIGO_TIP = 1", {{"d", descricao}});
        const test::Entrega entrega = test::Mensal(*this, 1, 3, {"CVC"});
        EXPECT_EQ(entrega.Registros("CVC", 10).at(0).Texto(117, 4), tipo) << descricao;
    }
    Execute("INSERT INTO CONPLA_TCE (BALCO, TITCO) VALUES ('123110301', 'Aeronaves')");
    Execute("INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT) VALUES (1, 1, '123110301')");
    Execute("UPDATE VEICULO SET CODIGO_BEM_PAR = 1 WHERE SEQUENCIA = 1");
    EXPECT_EQ(test::Mensal(*this, 1, 3, {"CVC"}).Registros("CVC", 10).at(0).Texto(117, 4), "0101");
}

TEST_F(Frota, ReadingsComeFromTheLastRequisitionsOfTheMonthAndTheOneBefore) {
    // The truck fills up on the 5th and the 19th, 400 km further each month.
    const test::Entrega marco = test::Mensal(*this, 1, 3, {"CVC"});
    const test::Registro caminhao = marco.Registros("CVC", 10).at(0);
    EXPECT_EQ(caminhao.Texto(7, 10), "0000000001");
    EXPECT_EQ(caminhao.Texto(237, 12), "049180049580");
    EXPECT_EQ(test::Mensal(*this, 1, 2, {"CVC"}).Registros("CVC", 10).at(0).Texto(237, 6), "048200");

    Execute("UPDATE ICADREQ SET KM = 1234567 WHERE PLACA = 'ABC1D23' AND KM = 49580");
    const test::Entrega estouro = test::Mensal(*this, 1, 3, {"CVC"});
    EXPECT_THAT(estouro.Erros(), ElementsAre("L.CVC.0015"));
    EXPECT_EQ(estouro.Registros("CVC", 10).at(0).Texto(243, 7), "1234567");

    // Written without its sign, a negative reading of seven digits outgrows the field all the same.
    Execute("UPDATE ICADREQ SET KM = -1234567 WHERE PLACA = 'ABC1D23' AND KM > 49180");
    EXPECT_THAT(test::Mensal(*this, 1, 3, {"CVC"}).Erros(), ElementsAre("M.CVC.9999"));
}

TEST_F(Frota, UseIsSummedByProductTypeAndAnUnknownTypeIsLogged) {
    const test::Entrega marco = test::Mensal(*this, 1, 3, {"CVC"});
    // Diesel 150 + 140 and the lubricant of the 19th, to the works department's unit.
    EXPECT_THAT(marco.Resumos("CVC", 11),
                ElementsAre("110106000000000101041010600290", "110106000000000102011010600004",
                            "110102000000000201021010200060"));
    Execute("UPDATE CADEST SET TIPOCOMB = NULL, DISC1 = 'Combustível' WHERE TIPOPRO = 'C'");
    Execute("UPDATE CADEST SET TIPOPRO = 'L', DISC1 = 'Graxa' WHERE CADPRO = '001.002.001'");
    const test::Entrega estragada = test::Mensal(*this, 1, 3, {"CVC"});
    EXPECT_THAT(estragada.Erros(), ElementsAre("L.CVC.0016", "L.CVC.0016"));
    EXPECT_EQ(estragada.Registros("CVC", 11).at(1).Texto(17, 4), "0202");
}

TEST_F(Frota, AVehicleWithoutOrganIsWrittenUnder00WithItsUse) {
    // The organ is that of the first sheet of the cost centre's unit. A commitment left without its sheet would stop
    // the run.
    Execute("DELETE FROM DESPES WHERE FICHA IN (SELECT FICHA FROM DESDIS WHERE CODLO = '020201')");
    Execute("DELETE FROM DESDIS WHERE CODLO = '020201'");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"CVC"});
    EXPECT_EQ(entrega.Registros("CVC", 10).at(1).Texto(3, 14), "00020000000002");
    EXPECT_EQ(entrega.Registros("CVC", 11).at(2).Texto(3, 14), "00020000000002");
}

TEST_F(Frota, FuelServesTheCostCentreOfTheItemsEntityWhereTheCodeIsShared) {
    Execute("INSERT INTO CENTROCUSTO (CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE) VALUES (902, 2, '01', '01', '01')");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"CVC"});
    EXPECT_EQ(entrega.Registros("CVC", 11).at(2).Texto(22, 4), "0102");
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

TEST_F(Frota, WithoutFuelInTheMonthOnlyTheTrailerIsWritten) {
    Execute("DELETE FROM ICADREQ WHERE PLACA IS NOT NULL");
    EXPECT_THAT(test::Mensal(*this, 1, 3, {"CVC"}).Registros("CVC"), IsEmpty());
    Execute("DELETE FROM ICADREQ");
    EXPECT_THAT(test::Mensal(*this, 1, 3, {"ECL"}).Registros("ECL"), IsEmpty());
}

TEST_F(Frota, DecemberClosesOnTheStocksOwnQuantity) {
    const auto gasolina = [&] { return test::Mensal(*this, 1, 12, {"ECL"}).Registros("ECL", 10).at(0).Texto(11, 60); };
    // 800 bought in January, 60 issued to the car each month from February.
    EXPECT_EQ(gasolina(), "0000000200"
                          "0000000000"
                          "0000000000"
                          "0000000060"
                          "0000000000"
                          "0000000140");
    // Half litres: November closes on 255,5 - 60,5 rounded month by month, 195, and December's 134 falls short of
    // the stock's 134,5 rounded, 135, by what is booked as bought.
    Execute("UPDATE ICADREQ SET QUAN2 = 60.5 WHERE PLACA = 'QWE4R56' AND CADPRO = '001.001.001'");
    EXPECT_EQ(gasolina(), "0000000195"
                          "0000000001"
                          "0000000000"
                          "0000000061"
                          "0000000000"
                          "0000000135");
}

TEST_F(Frota, AStockMonthMatchesOnKindAndTypeAlone) {
    Execute("UPDATE CENTROCUSTO SET UNIDADE = '01', ORGAO = '01', PODER = '02' WHERE CODCCUSTO = 901");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"ECL"});
    EXPECT_EQ(entrega.Registros("ECL", 10).at(1).Texto(5, 2), "01");
    EXPECT_EQ(entrega.Registros("ECL", 10).at(1).Texto(41, 10), "0000000290");
}

TEST_F(Frota, ALubricantNotNamedAsOilAddsNothingInTheMonth) {
    Execute("UPDATE CADEST SET DISC1 = 'Fluido de freio' WHERE CADPRO = '001.002.001'");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"ECL"});
    EXPECT_EQ(entrega.Registros("ECL", 10).at(2).Texto(7, 4), "0201");
    EXPECT_EQ(entrega.Registros("ECL", 10).at(2).Texto(11, 60), QString(60, u'0'));
}

} // namespace
