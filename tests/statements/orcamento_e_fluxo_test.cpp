// The budget balance and the cash flow read different tables, and must tell the same story of the demo books.

#include "statements/budget_balance/balanco_orcamentario.h"
#include "statements/cash_flow/fluxo_caixa.h"
#include "tests/op_fr/entrega_lida.h"
#include "tests/statements/catalogue/linhas.h"
#include "tests/support/suite.h"

namespace statements {
namespace {

using test::Soma;

class OrcamentoEFluxoDeCaixa : public test::SmallBooksTest {
protected:
    Parametros NoFimDoAno(int empresa) {
        return {.mes = "Dezembro", .data = test::Day(31, 12), .empresa = QString::number(empresa)};
    }
    BalancoOrcamentario Balanco(int empresa) {
        return TdmPCASPBalOrc({Dm(), progress}, NoFimDoAno(empresa)).Carregar().value();
    }

    Currency CaixaNoRazao(int empresa) {
        return Scalar(R"(
            SELECT SUM(D.DEBIT - D.CREDI) FROM CONDIA_TCE D JOIN CONPLA_TCE P ON P.BALCO = D.BALCO
            WHERE SUBSTRING(D.BALCO FROM 1 FOR 3) IN ('111', '114') AND :empresa IN (0, D.UG)
              AND COALESCE(D.ISF, P.IDENTIFICADOR_SUP_FINAN) = 'F')",
                      {{"empresa", empresa}})
            .Money();
    }
};

TEST_F(OrcamentoEFluxoDeCaixa, AgreeForEachEntityAndConsolidated) {
    for (const QString& codigo : Lines("SELECT EMPRESA FROM TABEMPRESA UNION SELECT 0 FROM CADCLI")) {
        SCOPED_TRACE("entity " + codigo.toStdString());
        const int empresa = codigo.toInt();
        const auto [receitas, despesas, restos, receitasIntra, despesasIntra] = Balanco(empresa);
        const Table fluxo = TdmPCASPFluxoCaixa({Dm(), progress}, NoFimDoAno(empresa)).Carregar().value().quadro;

        EXPECT_EQ(Soma(receitas, {900}, "ACUMULADA"), Soma(fluxo, {20, 40, 300, 410}, "EXERCICIO"));
        EXPECT_TRUE(Soma(receitas, {920}, "ACUMULADA").IsPositive());
        EXPECT_EQ(Soma(receitas, {920}, "ACUMULADA"), Soma(despesas, {100}, "DEMP_ACUM"));
        const Currency pago = Soma(despesas, {80}, "DPAG_ACUM") + Soma(restos.naoProcessados, {20}, "PAGOS") +
                              Soma(restos.processados, {20}, "PAGOS");
        EXPECT_TRUE(pago.IsPositive());
        EXPECT_EQ(Soma(fluxo, {80, 170, 180, 350, 440}, "EXERCICIO"), pago);
        EXPECT_EQ(Soma(fluxo, {570}, "EXERCICIO"), CaixaNoRazao(empresa));
    }
}

TEST_F(OrcamentoEFluxoDeCaixa, TheBudgetBalanceAgreesWithTheXmlDeliveries) {
    const BalancoOrcamentario balanco = Balanco(0);
    const test::LinhaLida lei = test::GeraOpAnual(*this).Anexo(16).Grupo(1).Linha("1");
    EXPECT_TRUE(lei.Valor(3).IsPositive() && lei.Valor(4).IsPositive());
    EXPECT_EQ(Soma(balanco.receitas, {900, 945}, "PREV_INICIAL"), lei.Valor(3));
    EXPECT_EQ(Soma(balanco.despesas, {80, 101}, "DOT_INICIAL"), lei.Valor(4));
    EXPECT_EQ(Soma(balanco.receitas, {900}, "ACUMULADA"), test::GeraFR(*this, 6).Linha("3490").Valor(5));
}

} // namespace
} // namespace statements
