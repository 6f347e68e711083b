// On the whole demo, the trial balance agrees with the statements drawn from the same ledger and with the accounting
// module's own records.

#include "statements/cash_flow/fluxo_caixa.h"
#include "statements/financial_balance/balanco_financeiro.h"
#include "statements/floating_debt/divida_flutuante.h"
#include "statements/trial_balance/calculo.h"
#include "tests/statements/catalogue/linhas.h"
#include "tests/support/suite.h"

namespace statements {
namespace {

Currency Soma(const Table& linhas, const QString& coluna, const std::function<bool(const Row&)>& conta) {
    return Sum(linhas, [&](const Row& linha) { return conta(linha) ? linha.Money(coluna) : Currency(); });
}

// Entity 0 is the consolidated municipality.
class ConcordanciaDoBalancete : public test::SmallBooksTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        for (const int mes : {12, 13}) {
            if (GetParam() == 0) {
                ASSERT_TRUE(CalculaBalancete(Dm(), progress, {.mes = mes, .escopo = Escopo::Entidades}));
                ASSERT_TRUE(CalculaBalancete(Dm(), progress, {.mes = mes, .escopo = Escopo::Consolidado}));
            } else {
                ASSERT_TRUE(CalculaBalancete(Dm(), progress, {.mes = mes, .entidade = GetParam()}));
            }
        }
    }

    // The closing balances of the period's rows, of the entity or of entity 0.
    Currency Final(int mes, const QString& condicao) {
        return Scalar("SELECT SUM(A.SALDO_FINAL) FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                      "WHERE B.TIPO = 'A' AND A.MES = :mes AND A.UG = :ug AND " +
                          condicao,
                      {{"mes", mes}, {"ug", GetParam()}})
            .Money();
    }

    db::Condition DaEntidade(const QString& coluna) const {
        return GetParam() == 0 ? db::Condition() : db::Condition(coluna + " = :e", {{"e", GetParam()}});
    }

    Ambiente ambiente{Dm(), progress};
    Parametros parametros{.mes = "Dezembro",
                          .data = test::Day(31, 12),
                          .empresa = GetParam() == 0 ? QString() : QString::number(GetParam())};
};

TEST_P(ConcordanciaDoBalancete, TheFloatingDebtIsWhatTheClosingLeavesUnpaid) {
    const Table divida = TdmPCASPBALFLUT17N(ambiente, parametros).Carregar().linhas;
    const Table depositos = [&] {
        Table grupo4 = divida;
        grupo4.RemoveIf([](const Row& linha) { return linha.Int("GRUPO") != 4; });
        return grupo4;
    }();
    ASSERT_FALSE(depositos.IsEmpty());
    for (const Row& linha : depositos) {
        EXPECT_EQ(linha.Money("SALDO"), -Final(13, QString("A.ISF = 'F' AND A.BALCO = '%1'").arg(linha.Text("BALCO"))))
            << linha.Text("BALCO").toStdString();
    }

    const auto restos = [](const Row& linha) { return linha.Int("GRUPO") <= 2; };
    const Currency aPagar = Scalar("SELECT SUM(B.APAGAR) FROM CALCULA_APAGAR(:dia) B "
                                   "INNER JOIN DESDIS D ON D.FICHA = B.FICHA WHERE :entidade",
                                   {{"dia", test::Day(31, 12)}, {"entidade", DaEntidade("D.EMPRESA")}})
                                .Money();
    EXPECT_TRUE(aPagar.IsPositive());
    EXPECT_EQ(Soma(divida, "SALDO", restos), aPagar);

    const BalancoFinanceiro financeiro = TdmPCASPBalFin(ambiente, parametros).Apura();
    const auto deRestos = [](const Row& linha) { return linha.Int("GRUPO") == 3 && linha.Text("N2") == u"005"; };
    EXPECT_TRUE(Soma(divida, "INSCR", restos).IsPositive());
    EXPECT_TRUE(Soma(divida, "PAGO", restos).IsPositive());
    EXPECT_EQ(Soma(divida, "INSCR", restos), Soma(financeiro.ingressos, "EXERCICIO", deRestos));
    EXPECT_EQ(Soma(divida, "PAGO", restos), Soma(financeiro.dispendios, "EXERCICIO", deRestos));
}

TEST_P(ConcordanciaDoBalancete, FinalCashIsTheSameEverywhere) {
    const Table fluxo = TdmPCASPFluxoCaixa(ambiente, parametros).Carregar().value().quadro;
    const Currency caixa = Final(12, "A.ISF = 'F' AND (A.BALCO STARTING WITH '111' OR A.BALCO STARTING WITH '114')");
    EXPECT_TRUE(caixa.IsPositive());
    EXPECT_EQ(test::Soma(fluxo, {570}, "EXERCICIO"), caixa);
    EXPECT_EQ(Scalar("SELECT SUM(O.CREDI) - SUM(O.DEBIT) FROM ORDCAI O INNER JOIN DESCON A ON A.CONTA = O.CONTA "
                     "WHERE :entidade",
                     {{"entidade", DaEntidade("A.EMPRESA")}})
                  .Money(),
              caixa);
}

INSTANTIATE_TEST_SUITE_P(, ConcordanciaDoBalancete, testing::Values(0, 1, 2));

} // namespace
} // namespace statements
