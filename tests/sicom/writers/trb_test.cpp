#include "demo/events.h"
#include "tests/sicom/writers/aninhados.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using TRBNaDemo = test::SmallBooksTest;

TEST_F(TRBNaDemo, EachOriginAddsUpByDestination) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"TRB", "TFR"});
    EXPECT_GT(test::ConfereSomas(entrega.Registros("TRB"), 10, 35, 11, 59), 0);
    EXPECT_GT(test::ConfereSomas(entrega.Registros("TFR"), 10, 35, 11, 41), 0);
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

} // namespace

namespace {

using test::Day;

// From the collection account to the movement account, and within the movement account from one source to another.
class TRB : public test::EmptyBooksTest {
protected:
    TRB() {
        demo::Books books(Db());
        demo::Transferir(books, Day(16, 3), books.Banco("103"), books.Banco("102"), 300_brl);
        demo::Transferir(books, Day(16, 3), books.Banco("102"), books.Banco("102", "101000"), 75.50_brl);
    }

    test::Entrega Marco() { return test::Mensal(*this, 1, 3, {"TRB", "TFR"}); }
};

TEST_F(TRB, EachFileTakesItsKindOfTransfer) {
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Resumos("TRB", 10), ElementsAre("1001021041312000000058721401100000"
                                                        "0000000300,00"));
    EXPECT_THAT(entrega.Resumos("TRB", 11), ElementsAre("1101021041312000000058721401100000"
                                                        "02"
                                                        "0012847000000058714301"
                                                        "0000000300,00"));
    EXPECT_THAT(entrega.Resumos("TFR", 10), ElementsAre("1001020012847000000058714301100000"
                                                        "0000000075,50"));
    EXPECT_THAT(entrega.Resumos("TFR", 11), ElementsAre("1101020012847000000058714301100000101000"
                                                        "0000000075,50"));
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

// CTB writes a blank there; the court has always taken both.
TEST_F(TRB, AMissingCheckDigitIsADash) {
    Execute("UPDATE DESCON SET DV_CONTA_XML = NULL WHERE CONTA IN ('102', '103')");
    const test::Entrega entrega = Marco();
    EXPECT_EQ(entrega.Registros("TRB", 10)[0].Texto(26, 1), "-");
    EXPECT_EQ(entrega.Registros("TRB", 11)[0].Texto(56, 1), "-");
    EXPECT_EQ(entrega.Registros("TFR", 10)[0].Texto(26, 1), "-");
}

TEST_F(TRB, AnOriginWithoutUnitIsLoggedAndHasNoDestinationsInTRBOnly) {
    Execute("UPDATE DESCON SET CODLOCC = NULL WHERE CONTA IN ('102', '103')");
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Erros(), ElementsAre("M.TRB.0001"));
    EXPECT_EQ(entrega.Ocorrencias()[0].linha, 2);
    EXPECT_THAT(entrega.Tipos("TRB"), ElementsAre(10));
    EXPECT_EQ(entrega.Registros("TRB")[0].Texto(5, 2), "00");
    // A missing unit matches a missing one.
    EXPECT_THAT(entrega.Tipos("TFR"), ElementsAre(10, 11));
    EXPECT_EQ(entrega.Registros("TFR")[1].Texto(5, 2), "00");
}

TEST_F(TRB, ATransferBetweenSourcesOfDifferentAccountsIsLogged) {
    Execute("UPDATE DESCON_DETALHE SET VINGRUPO = '001' WHERE CONTA = '102' AND FONGRUPO = '1' AND FONCODIGO = '00' "
            "AND VINGRUPO = '000'");
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Erros(), ElementsAre("M.TRB.0002"));
    EXPECT_EQ(entrega.Ocorrencias()[0].linha, 2);
    EXPECT_THAT(entrega.Tipos("TRB"), ElementsAre(10, 11));
}

// Either end without its use of funds differs from the other, in the origin as in its destinations.
TEST_F(TRB, AUseOfFundsMissingOnOneEndStillGivesTheDestination) {
    Execute("UPDATE DESCON_DETALHE SET VINCODIGO = NULL, FONRO = NULL, FONTE_STN = NULL WHERE CONTA = '102'");
    Execute("UPDATE DESCON_DETALHE SET FONINDUSO = NULL WHERE CONTA = '102' AND FONCODIGO = '01'");
    Execute("UPDATE DESCON_DETALHE SET FONINDUSO = 1 WHERE CONTA = '102' AND FONCODIGO = '00'");
    Execute("UPDATE DESCON_DETALHE SET FONGRUPO = '1', FONCODIGO = '00', VINGRUPO = '000' WHERE CONTA = '102' "
            "AND FONCODIGO = '01'");
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Tipos("TFR"), ElementsAre(10, 11));
    EXPECT_EQ(entrega.Registros("TFR")[1].Texto(35, 6), "100000");
}

} // namespace
