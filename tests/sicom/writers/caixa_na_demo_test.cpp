// The month's money on the whole demo: what the bank-account file shows as changed is what the revenue, extra-budget
// and payment files say came in and went out.
#include "tests/sicom/entrega.h"

namespace {

using CaixaNaDemo = test::SmallBooksTest;

// Deductions of revenue count against it; only extra-budget movements of category 0 move money in; an order pays what
// it is worth, retentions included, which come back in through the extra-budget file.
TEST_F(CaixaNaDemo, TheBanksChangeByWhatCameInLessWhatThePaymentOrdersPaid) {
    // Reversals of revenue, of extra-budget movements and of orders, each in some month.
    std::set<QString> estornados;
    for (int mes = 1; mes <= 12; ++mes) {
        const test::Entrega entrega = test::Mensal(*this, 1, mes, {"CTB", "REC", "ARE", "EXT", "AEX", "OPS", "AOP"});
        Currency variacao;
        for (const test::Registro& conta : entrega.Registros("CTB", 10))
            variacao += conta.Valor(68) - conta.Valor(29);

        const auto deducao = [](const test::Registro& r) { return r.Texto(7, 3) == "000" && r.Texto(10, 1) == "9"; };
        Currency receitas;
        for (const test::Registro& r : entrega.Registros("REC", 10))
            receitas += deducao(r) ? -r.Valor(129) : r.Valor(129);
        for (const test::Registro& r : entrega.Registros("ARE", 10))
            receitas -= deducao(r) ? -r.Valor(19) : r.Valor(19);
        Currency extras;
        for (const test::Registro& r : entrega.Registros("EXT", 10))
            extras += r.Texto(7, 1) == "0" ? r.Valor(72) : Currency();
        for (const test::Registro& r : entrega.Registros("AEX", 10))
            extras -= r.Texto(7, 1) == "0" ? r.Valor(30) : Currency();
        const Currency pago = entrega.Soma("OPS", 10, 78) - entrega.Soma("AOP", 10, 105);

        for (const char* arquivo : {"ARE", "AEX", "AOP"}) {
            if (!entrega.Registros(arquivo, 10).empty())
                estornados.insert(arquivo);
        }
        EXPECT_FALSE(variacao.IsZero()) << mes;
        EXPECT_EQ(variacao, receitas + extras - pago) << mes;
    }
    EXPECT_EQ(estornados, (std::set<QString>{"AEX", "ARE", "AOP"}));
}

} // namespace
