#include "demo/events.h"
#include "tests/sicom/writers/aninhados.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CTBNaDemo = test::SmallBooksTest;

struct Saldo {
    Currency inicial;
    Currency final;
};

// Record 10 or 11: opening, in, out and closing; record 11's closing is 17 wide.
void ConfereMovimento(const test::Registro& registro, int coluna, int larguraDoFinal) {
    EXPECT_EQ(registro.Valor(coluna) + registro.Valor(coluna + 13) - registro.Valor(coluna + 26),
              registro.Valor(coluna + 39, larguraDoFinal))
        << qPrintable(registro.linha);
}

TEST_F(CTBNaDemo, BalancesFollowFromTheMovementAndCarryOverToTheNextMonth) {
    std::map<QString, Currency> fechamento;
    for (int mes = 1; mes <= 4; ++mes) {
        const test::Entrega entrega = test::Mensal(*this, 1, mes, {"CTB"});
        const auto& registros = entrega.Registros("CTB");
        for (int coluna : {29, 42, 55, 68}) {
            ASSERT_GT(test::ConfereSomas(registros, 10, coluna, 11, coluna + 6, coluna == 68 ? 17 : 13), 0);
        }
        Currency finais;
        for (const test::Registro& conta : entrega.Registros("CTB", 10)) {
            ConfereMovimento(conta, 29, 13);
            const QString chave = conta.Texto(3, 26);
            if (mes > 1) {
                EXPECT_EQ(conta.Valor(29), fechamento[chave]) << qPrintable(conta.linha);
            }
            fechamento[chave] = conta.Valor(68);
            finais += conta.Valor(68);
        }
        for (const test::Registro& fonte : entrega.Registros("CTB", 11))
            ConfereMovimento(fonte, 35, 17);
        Currency dasUnidades;
        for (const test::Registro& unidade : entrega.Registros("CTB", 90))
            dasUnidades += unidade.Valor(46) + unidade.Valor(59) + unidade.Valor(72);
        EXPECT_EQ(finais, dasUnidades);
        for (int coluna = 7; coluna <= 72; coluna += 13)
            EXPECT_GT(test::ConfereSomas(registros, 90, coluna, 91, coluna + 6), 0);
        EXPECT_THAT(entrega.Erros(), IsEmpty());
    }
}

} // namespace

namespace {

using test::Day;

class CTB : public test::EmptyBooksTest {
protected:
    test::Entrega Mes(int mes) { return test::Mensal(*this, 1, mes, {"CTB"}); }

    // Records 10 and 11 of the suite's account `conta`, found by its court number.
    static std::vector<test::Registro> DaConta(const test::Entrega& entrega, const QString& numero) {
        std::vector<test::Registro> registros;
        for (const test::Registro& registro : entrega.Registros("CTB")) {
            if (registro.Tipo() <= 11 && registro.Texto(14, 12) == numero)
                registros.push_back(registro);
        }
        return registros;
    }
};

TEST_F(CTB, CashIsWrittenAsTheCourtsConventionalAccount) {
    const test::Entrega entrega = Mes(3);
    const auto caixa = DaConta(entrega, "999999999999");
    ASSERT_EQ(caixa.size(), 2u);
    EXPECT_EQ(caixa[0].Texto(7, 22), "9999999999999999999903");
    const Currency saldo = Scalar("SELECT SALDOINICIAL FROM DESCON_DETALHE WHERE CONTA = '101'").Money();
    EXPECT_EQ(caixa[0].Valor(29), saldo);
    EXPECT_EQ(caixa[0].Valor(68), saldo);
    EXPECT_EQ(caixa[1].Texto(29, 6), "100000");
    EXPECT_EQ(caixa[1].Valor(74, 17), saldo);
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

// Money that came in on the 1st of January is opening balance, never inflow, and the opening counts once.
TEST_F(CTB, JanuaryOpensWithTheDetailsBalanceOnce) {
    demo::Books books(Db());
    demo::Arrecadar(books, {Day(1, 1), books.Receita(1, "1118.01.1.1"), 300_brl, books.Banco("103")});
    const Currency aberta = Scalar("SELECT SUM(SALDOINICIAL) FROM DESCON_DETALHE WHERE CONTA = '103'").Money();
    const QString numero = Scalar("SELECT CONTA_XML FROM DESCON WHERE CONTA = '103'").Text().rightJustified(12, u'0');

    const auto conta = DaConta(Mes(1), numero);
    ASSERT_FALSE(conta.empty());
    EXPECT_EQ(conta[0].Valor(29), aberta);
    EXPECT_EQ(conta[0].Valor(42), Currency());
    EXPECT_EQ(conta[0].Valor(68), aberta + 300_brl);
    Currency dasFontes;
    for (std::size_t i = 1; i < conta.size(); ++i)
        dasFontes += conta[i].Valor(35);
    EXPECT_EQ(dasFontes, aberta);
}

TEST_F(CTB, GapsInTheAccountsCodesAreLoggedBeforeAnyLine) {
    Execute(
        "UPDATE DESCON SET AGENCIA_XML = ' ', CONTA_XML = NULL, DV_CONTA_XML = '', CODLOCC = NULL WHERE CONTA = '103'");
    Execute("UPDATE DESCON SET DV_CONTA_XML = NULL WHERE CONTA = '102'");
    const test::Entrega entrega = Mes(3);
    EXPECT_THAT(entrega.Erros(), ElementsAre("M.CTB.0003", "M.CTB.0001", "M.CTB.0002", "M.CTB.0003", "M.CTB.0004"));
    for (const sicom::Ocorrencia& ocorrencia : entrega.Ocorrencias())
        EXPECT_EQ(ocorrencia.linha, 1);
    // Without its unit the account is left out; without its check digit it has a blank there.
    const QString semDigito =
        Scalar("SELECT CONTA_XML FROM DESCON WHERE CONTA = '102'").Text().rightJustified(12, u'0');
    const auto conta = DaConta(entrega, semDigito);
    ASSERT_FALSE(conta.empty());
    EXPECT_EQ(conta[0].Texto(26, 1), " ");
    EXPECT_TRUE(DaConta(entrega, "000000000000").empty());
}

// The source that paid is overdrawn, and with it the account; the other source is not.
TEST_F(CTB, AnOverdrawnAccountIsAWarning) {
    demo::Books books(Db());
    const Currency saldo = Scalar("SELECT SUM(SALDOINICIAL) FROM DESCON_DETALHE WHERE CONTA = '103'").Money();
    demo::Transferir(books, Day(10, 2), books.Banco("103"), books.Banco("102"), saldo + 10_brl);
    const test::Entrega entrega = Mes(3);
    EXPECT_THAT(entrega.Erros(), ElementsAre("M.CTB.0005", "M.CTB.0006", "M.CTB.0008", "M.CTB.0009"));
    EXPECT_EQ(entrega.Desfecho(), sicom::Desfecho::ComSucesso);
    const QString numero = Scalar("SELECT CONTA_XML FROM DESCON WHERE CONTA = '103'").Text().rightJustified(12, u'0');
    EXPECT_EQ(DaConta(entrega, numero)[0].Valor(68), -10_brl);
}

} // namespace
