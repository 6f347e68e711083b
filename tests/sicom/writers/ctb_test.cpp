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
