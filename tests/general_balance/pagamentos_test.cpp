// The split of a carried commitment's payments between its processed and unprocessed parts.
#include "general_balance/pagamentos_do_empenho.h"

#include <gmock/gmock.h>

namespace general_balance {
namespace {

Currency R(int reais) {
    return Currency::FromInteger(reais);
}

TEST(PagamentosDoEmpenho, OExcessoPassaDeUmaParteParaAOutra) {
    struct Caso {
        const char* nome;
        int pagoP, pagoNP, processado, nProcessado;
        int esperadoP, esperadoNP;
    };
    const Caso casos[] = {
        {"dentro das partes", 30, 20, 50, 50, 30, 20},
        {"processado pago a mais fica no não processado", 80, 10, 50, 50, 50, 40},
        {"não processado pago a mais volta ao processado", 10, 80, 50, 50, 40, 50},
        {"sem partes nada se move", 80, 10, 0, 0, 80, 10},
    };
    for (const Caso& caso : casos) {
        PagamentosDoEmpenho empenho{.anulado = R(-5),
                                    .empPagoP = R(caso.pagoP),
                                    .empPagoNP = R(caso.pagoNP),
                                    .processado = R(caso.processado),
                                    .nProcessado = R(caso.nProcessado),
                                    .saldoAnt = R(100),
                                    .baixaP = R(7)};
        CalculaPagamentos(empenho);
        EXPECT_EQ(empenho.pagoP, R(caso.esperadoP)) << caso.nome;
        EXPECT_EQ(empenho.pagoNP, R(caso.esperadoNP)) << caso.nome;
        EXPECT_EQ(empenho.saldo, R(100 + caso.processado + caso.nProcessado - 7 - 5)) << caso.nome;
    }
    PagamentosDoEmpenho semAnulado{.empPagoP = R(10)};
    CalculaPagamentos(semAnulado);
    EXPECT_TRUE(semAnulado.pagoP.IsZero()) << "a row without its annulled amount is left alone";
}

} // namespace
} // namespace general_balance
