#include "demo/events.h"
#include "tests/sicom/writers/aninhados.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using EXTNaDemo = test::SmallBooksTest;

// Records 10 that moved money hold the sum of their accounts, and each account the sum of its sources.
TEST_F(EXTNaDemo, EachMovementAddsUpByAccountAndSource) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"EXT", "AEX"});
    const auto& registros = entrega.Registros("EXT");
    int comContas = 0;
    for (std::size_t i = 0; i < registros.size(); ++i) {
        if (registros[i].Tipo() != 10 || i + 1 == registros.size() || registros[i + 1].Tipo() != 11)
            continue;
        ++comContas;
        Currency contas;
        for (std::size_t j = i + 1; j < registros.size() && registros[j].Tipo() != 10; ++j) {
            if (registros[j].Tipo() == 11)
                contas += registros[j].Valor(46);
        }
        EXPECT_EQ(registros[i].Valor(72), contas) << qPrintable(registros[i].linha);
    }
    EXPECT_GT(comContas, 0);
    test::ConfereSomas(registros, 11, 46, 12, 52);
    EXPECT_FALSE(entrega.Registros("AEX", 10).empty());
    for (const test::Registro& anulado : entrega.Registros("AEX", 11))
        EXPECT_EQ(anulado.Valor(54), entrega.Registros("AEX")[anulado.Sequencia() - 2].Valor(30));
}

// Every real that entered or left the entity's accounts in the month is in one of the files.
TEST_F(EXTNaDemo, TheBanksChangeByWhatTheRevenueExtraBudgetAndPaymentFilesMove) {
    for (int mes : {3, 7}) {
        const test::Entrega entrega = test::Mensal(*this, 1, mes, {"CTB", "REC", "ARE", "EXT", "AEX"});
        Currency variacao;
        for (const test::Registro& conta : entrega.Registros("CTB", 10))
            variacao += conta.Valor(68) - conta.Valor(29);

        Currency movido;
        const auto deducao = [](const test::Registro& r) { return r.Texto(7, 3) == "000" && r.Texto(10, 1) == "9"; };
        for (const test::Registro& r : entrega.Registros("REC", 10))
            movido += deducao(r) ? -r.Valor(129) : r.Valor(129);
        for (const test::Registro& r : entrega.Registros("ARE", 10))
            movido += deducao(r) ? r.Valor(19) : -r.Valor(19);
        for (const test::Registro& r : entrega.Registros("EXT", 10)) {
            if (r.Texto(7, 1) == "0")
                movido += r.Valor(72);
        }
        for (const test::Registro& r : entrega.Registros("AEX", 10)) {
            if (r.Texto(7, 1) == "0")
                movido -= r.Valor(30);
        }
        const Currency pago = Scalar("SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE EMPRESA = 1 "
                                     "AND EXTRACT(MONTH FROM DTLAN) = :m",
                                     {{"m", mes}})
                                  .Money();
        EXPECT_EQ(variacao, movido - pago) << mes;
    }
}

} // namespace
