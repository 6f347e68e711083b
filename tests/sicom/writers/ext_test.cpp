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

// A retention is money in with no account of its own: OPS reports it under the order that withheld it.
TEST_F(EXTNaDemo, EachRetentionIsAReceiptWithoutAccounts) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"EXT"});
    QStringList semContas;
    const auto& registros = entrega.Registros("EXT");
    for (std::size_t i = 0; i < registros.size(); ++i) {
        if (registros[i].Tipo() == 10 && (i + 1 == registros.size() || registros[i + 1].Tipo() == 10))
            semContas.append(registros[i].Texto(7, 1) + "|" + QString::number(registros[i].Texto(16, 6).toInt()) + "|" +
                             Value(registros[i].Valor(72)).Text());
    }
    const QStringList retencoes = Lines(R"(
        SELECT '0', A.NLANC, A.VAREC FROM RECEIT A JOIN RECDIS B ON B.FICHA = A.FICHA
        WHERE B.EMPRESA = 1 AND B.EXTRA = 'S' AND A.PKEMP IS NOT NULL AND A.VAREC > 0
          AND A.DTLAN BETWEEN '2020-03-01' AND '2020-03-31'
        ORDER BY A.NLANC)");
    EXPECT_FALSE(retencoes.isEmpty());
    EXPECT_EQ(semContas, retencoes);
}

// Every real that entered or left the entity's accounts in the month is in one of the files.
TEST_F(EXTNaDemo, TheBanksChangeByWhatTheRevenueExtraBudgetAndPaymentFilesMove) {
    for (int mes : {3, 7}) {
        const test::Entrega entrega = test::Mensal(*this, 1, mes, {"CTB", "REC", "ARE", "EXT", "AEX", "OPS", "AOP"});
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
        // The orders paid, less what was annulled of them.
        const Currency pago = entrega.Soma("OPS", 10, 78) - entrega.Soma("AOP", 10, 105);
        EXPECT_TRUE(pago.IsPositive()) << mes;
        EXPECT_EQ(variacao, movido - pago) << mes;
    }
}

} // namespace

namespace {

using test::Day;

// A guarantee received and one paid back, each partly or wholly undone, and the chamber's allowance.
class EXT : public test::EmptyBooksTest {
protected:
    EXT() {
        demo::Books books(Db());
        const demo::ContaExtra caucoes = books.Extra(1, "218810401");
        const demo::Recebimento recebida = demo::ReceberExtra(books, {Day(5, 3), caucoes, 100_brl});
        const demo::Pagamento paga = demo::PagarExtra(books, {Day(6, 3), caucoes, 40_brl});
        demo::Repassar(books, Day(20, 3), books.Banco(1, "100000"), books.Banco(2, "100000"), 1'000_brl);
        demo::Estornar(books, recebida, Day(25, 3), 10_brl);
        demo::AnularPagamento(books, paga, Day(26, 3));
    }

    test::Entrega Marco() { return test::Mensal(*this, 1, 3, {"EXT", "AEX"}); }
};

TEST_F(EXT, MovementsWithTheirAccountsAndTheirAnnulmentsByDate) {
    const test::Entrega entrega = Marco();
    const QString conta = "02001284700000005871430";
    EXPECT_THAT(entrega.Resumos("EXT", 10), ElementsAre("100102001006001000001Cauções de contratos 0000000100,00",
                                                        "100102101006001000001Cauções de contratos 0000000040,00",
                                                        "100102104001001000002Repasses entre entidades 0000001000,00"));
    EXPECT_EQ(entrega.Resumos("EXT", 11)[0], "11010200100600100000102" + conta.mid(2) + "10000000100,00");
    EXPECT_EQ(entrega.Resumos("EXT", 12)[2], "12010210400100100000202" + conta.mid(2) + "11000000000001000,00");
    EXPECT_THAT(entrega.Resumos("AEX", 10), ElementsAre("100102001006001000001250320200000000010,00",
                                                        "100102101006001000001260320200000000040,00"));
    EXPECT_THAT(entrega.Tipos("AEX"), ElementsAre(10, 11, 12, 10, 11, 12));
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

// The court tells a transfer by the kind of entity that receives it.
TEST_F(EXT, ATransferToAFundOfThePrefectureIsOfItsOwnSubtype) {
    Execute("UPDATE TABEMPRESA SET TIPO = 12 WHERE EMPRESA = 2");
    EXPECT_EQ(Marco().Registros("EXT", 10)[2].Texto(8, 8), "04003002");
    Execute("UPDATE TABEMPRESA SET TIPO = 5 WHERE EMPRESA = 2");
    EXPECT_EQ(Marco().Registros("EXT", 10)[2].Texto(8, 8), "04902000");
    Execute("UPDATE EXTRA SET SEQ_TCE = '7' WHERE EMPRESA = 1 AND BALCO LIKE '3237%'");
    EXPECT_EQ(Marco().Registros("EXT", 10)[2].Texto(8, 8), "04007000");
}

TEST_F(EXT, GapsInTheAccountsCodesAreLoggedAndTheMovementsWrittenAllTheSame) {
    Execute("UPDATE EXTRA SET CODLO_EX = NULL, TIPO_TCE = NULL, SEQ_TCE = ' ' WHERE EXTRA = 9106");
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Erros(), ElementsAre("M.EXT.0001", "M.EXT.0002", "M.EXT.0004", "M.EXT.0002", "M.EXT.0004"));
    EXPECT_EQ(entrega.Ocorrencias()[0].linha, 1);
    EXPECT_EQ(entrega.Ocorrencias()[3].linha, 2);
    // Without its unit a movement cannot say where its money is kept.
    EXPECT_THAT(entrega.Tipos("EXT"), ElementsAre(10, 10, 10, 11, 12));
    EXPECT_EQ(entrega.Registros("EXT", 10)[0].Texto(5, 2), "00");
}

} // namespace
