#include "sicom/settings/registros/registros.h"
#include "tests/sicom/entrega.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The demo's debt: 312.400,00 at the start of the year, amortised in February, March and June, partly cancelled and
// taken over in March, restated in May; and the complement typed for March.
class DividaEComplementoLRF : public test::EmptyBooksTest {
protected:
    test::Registro Divida(int mes) {
        const test::Entrega entrega = test::Mensal(*this, 1, mes, {"DIC"});
        const std::vector<test::Registro> registros = entrega.Registros("DIC", 10);
        EXPECT_EQ(registros.size(), 1U);
        return registros.at(0);
    }
};

TEST_F(DividaEComplementoLRF, DICLevaOSaldoDeUmMesAoSeguinteEFechaComOSaldoDoCadastro) {
    struct Mes {
        int mes;
        const char* anterior;
        const char* movimentos; // amortisation, cancellation, takeover, restatement
        const char* atual;
    };
    // Worked by hand from the register.
    const Mes esperados[] = {
        {1, "0000312400,00", "0000000000,000000000000,000000000000,000000000000,00", "0000312400,00"},
        {2, "0000312400,00", "0000008150,400000000000,000000000000,000000000000,00", "0000304249,60"},
        {3, "0000304249,60", "0000008150,400000001200,000000015000,000000000000,00", "0000309899,20"},
        {5, "0000309899,20", "0000000000,000000000000,000000000000,000000002318,77", "0000312217,97"},
        {6, "0000312217,97", "0000008150,400000000000,000000000000,000000000000,00", "0000304067,57"},
    };
    for (const Mes& esperado : esperados) {
        const test::Registro divida = Divida(esperado.mes);
        EXPECT_EQ(divida.Texto(7, 18), "031843201714062017") << esperado.mes;
        EXPECT_EQ(divida.Texto(120, 13), esperado.anterior) << esperado.mes;
        EXPECT_EQ(divida.Texto(133, 13), "0000000000,00") << esperado.mes;
        EXPECT_EQ(divida.Texto(146, 52), esperado.movimentos) << esperado.mes;
        EXPECT_EQ(divida.Texto(198, 13), esperado.atual) << esperado.mes;
    }

    Currency fechamento;
    for (int mes = 1; mes <= 12; ++mes) {
        const test::Registro divida = Divida(mes);
        if (mes > 1) {
            EXPECT_EQ(divida.Valor(120), fechamento) << mes;
        }
        fechamento = divida.Valor(198);
    }
    EXPECT_EQ(fechamento, sicom::SaldosDasDividas(Db()).at(1).Atual());
}

TEST_F(DividaEComplementoLRF, DICSemCredorEDCLSoNoMesDigitado) {
    Execute("UPDATE TCMGO_DIC SET CODIF = 999999");
    EXPECT_EQ(Divida(4).Texto(25, 95), QString(80, ' ') + "0" + QString(14, '0'));

    const test::Entrega marco = test::Mensal(*this, 1, 3, {"DCL"});
    const QString unidade =
        QString("%1").arg(Scalar("SELECT CODAUDESP FROM TABUNIDADE WHERE CODLO = '020201'").Int(), 2, 10, QChar('0'));
    EXPECT_THAT(marco.Resumos("DCL", 10), ElementsAre("10"
                                                      "01" +
                                                      unidade +
                                                      "0000025000,00"
                                                      "0000000000,00"
                                                      "0000001250,30"
                                                      "0000000430,00"
                                                      "0000000098,10"
                                                      "0000000012,05"));
    EXPECT_THAT(test::Mensal(*this, 1, 4, {"DCL"}).Registros("DCL"), IsEmpty());
    EXPECT_THAT(test::Mensal(*this, 2, 3, {"DCL"}).Registros("DCL"), IsEmpty());
}

} // namespace
