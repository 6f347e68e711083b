// On the whole demo, the statements drawn from the ledger must agree with each other, with those drawn from the
// commitments and receipts, and with plain sums of the books.

#include "demo/municipality/areas.h"
#include "platform/table/data_packet.h"
#include "statements/balance_sheet/balanco_patrimonial.h"
#include "statements/budget_balance/balanco_orcamentario.h"
#include "statements/cash_flow/fluxo_caixa.h"
#include "statements/financial_balance/balanco_financeiro.h"
#include "statements/financial_balance/balanco_por_fonte.h"
#include "statements/floating_debt/divida_flutuante.h"
#include "statements/ledger/razao.h"
#include "statements/net_assets/variacoes_patrimoniais.h"
#include "tests/statements/catalogue/linhas.h"
#include "tests/support/suite.h"

namespace statements {
namespace {

using test::Soma;

// Of the lines whose fields begin with these texts.
Currency Total(const Table& linhas, const QString& coluna, const NamedValues& inicios = {}) {
    return Sum(linhas, [&](const Row& linha) {
        const bool conta = std::ranges::all_of(inicios, [&](const NamedValue& inicio) {
            return linha.Text(inicio.field).startsWith(inicio.value.Text());
        });
        return conta ? linha.Money(coluna) : Currency();
    });
}

const NamedValues kOrcamento{{"GRUPO", 1}};
const NamedValues kRestos{{"GRUPO", 3}, {"N2", "005"}};
const NamedValues kCaixa{{"GRUPO", 5}};

Parametros NoFimDoAno(int empresa, int ano = demo::kOpenYear) {
    return {.mes = "Dezembro", .data = test::Day(31, 12, ano), .empresa = QString::number(empresa)};
}

// Entity 0 is the consolidated municipality.
class ConcordanciaDosDemonstrativos : public test::SmallBooksTest, public testing::WithParamInterface<int> {
protected:
    Ambiente ambiente{Dm(), progress};
    Parametros parametros = NoFimDoAno(GetParam());
    BalancoFinanceiro financeiro = TdmPCASPBalFin(ambiente, parametros).Apura();
};

TEST_P(ConcordanciaDosDemonstrativos, TheFinancialBalanceClosesAndMatchesTheBudgets) {
    const BalancoOrcamentario orcamento = TdmPCASPBalOrc(ambiente, parametros).Carregar().value();
    const auto& [ingressos, dispendios, todasFontes] = financeiro;

    EXPECT_EQ(Total(ingressos, "EXERCICIO"), Total(dispendios, "EXERCICIO"));
    const Currency receita = Soma(orcamento.receitas, {900}, "ACUMULADA");
    // The council lives on what the prefecture hands over, and collects nothing of its own.
    EXPECT_TRUE(receita.IsPositive() || GetParam() == demo::kCamara);
    EXPECT_EQ(Total(ingressos, "EXERCICIO", kOrcamento), receita);
    EXPECT_EQ(Total(TdmPCASPBalFinanceiro13B(ambiente, parametros).Carregar(), "SALDO"), receita);

    const Currency empenhado = Soma(orcamento.despesas, {80}, "DEMP_ACUM");
    EXPECT_TRUE(empenhado.IsPositive());
    EXPECT_EQ(Total(dispendios, "EXERCICIO", kOrcamento), empenhado);
    const Currency inscrito = Total(ingressos, "EXERCICIO", kRestos);
    EXPECT_TRUE(inscrito.IsPositive());
    EXPECT_EQ(inscrito, empenhado - Soma(orcamento.despesas, {80}, "DPAG_ACUM"));
    const Currency restosPagos = Total(dispendios, "EXERCICIO", kRestos);
    EXPECT_TRUE(restosPagos.IsPositive());
    EXPECT_EQ(restosPagos,
              Soma(orcamento.restos.naoProcessados, {20}, "PAGOS") + Soma(orcamento.restos.processados, {20}, "PAGOS"));
}

TEST_P(ConcordanciaDosDemonstrativos, CashIsTheSameEverywhere) {
    const Table fluxo = TdmPCASPFluxoCaixa(ambiente, parametros).Carregar().value().quadro;
    const Table ativo = TdmPCASPBalPatr(ambiente, parametros).Carregar().ativo;
    const auto noAtivo = [&](const char* coluna) {
        return Total(ativo, coluna, {{"ISF", "F"}, {"N2", "111"}}) +
               Total(ativo, coluna, {{"ISF", "F"}, {"N2", "114"}});
    };
    EXPECT_TRUE(noAtivo("ANTERIOR").IsPositive());
    EXPECT_THAT((std::array{Total(financeiro.ingressos, "EXERCICIO", kCaixa), Soma(fluxo, {510}, "EXERCICIO")}),
                testing::Each(noAtivo("ANTERIOR")));
    EXPECT_THAT((std::array{Total(financeiro.dispendios, "EXERCICIO", kCaixa), Soma(fluxo, {570}, "EXERCICIO")}),
                testing::Each(noAtivo("EXERCICIO")));
}

TEST_P(ConcordanciaDosDemonstrativos, TheBalanceSheetClosesAndExplainsItsSurplus) {
    const BalancoPatrimonial balanco = TdmPCASPBalPatr(ambiente, parametros).Carregar(QuadroD::Com);
    for (const char* coluna : {"EXERCICIO", "ANTERIOR"})
        EXPECT_EQ(Total(balanco.ativo, coluna), Total(balanco.passivo, coluna)) << coluna;

    const VariacoesPatrimoniais variacoes = TdmPCASPVarPatr(ambiente, parametros).Carregar();
    const Currency resultado = Total(variacoes.diminutivas, "EXERCICIO", {{"N1", 2}}) -
                               Total(variacoes.aumentativas, "EXERCICIO", {{"N1", 2}});
    EXPECT_FALSE(resultado.IsZero());
    EXPECT_EQ(Total(balanco.passivo, "EXERCICIO", {{"GRUPO", 2}}) - Total(balanco.passivo, "ANTERIOR", {{"GRUPO", 2}}),
              resultado);
    EXPECT_EQ(Total(variacoes.aumentativas, "EXERCICIO"), Total(variacoes.diminutivas, "EXERCICIO"));

    const Row& resumo = balanco.resumo[0];
    EXPECT_TRUE(Total(*balanco.destinacao, "SALDO").IsPositive());
    EXPECT_EQ(resumo.Money("ATIVO_FIN_ATUAL") - resumo.Money("PASSIVO_FIN_ATUAL"), Total(*balanco.destinacao, "SALDO"));
    EXPECT_EQ(resumo.Money("ATIVO_FIN_ANTERIOR") - resumo.Money("PASSIVO_FIN_ANTERIOR"),
              Total(*balanco.destinacao, "SALDO_ANTERIOR"));
}

TEST_P(ConcordanciaDosDemonstrativos, TheFloatingDebtIsWhatIsLeftToPay) {
    const Table divida = TdmPCASPBALFLUT17N(ambiente, parametros).Carregar().linhas;
    const auto dosRestos = [&](const char* coluna) { return Total(divida, coluna, {{"BALCO", "3211"}}); };
    EXPECT_TRUE(dosRestos("SALDO").IsPositive());
    EXPECT_EQ(dosRestos("SALDO"), Scalar(R"(
        SELECT SUM(A.APAGAR) FROM CALCULA_APAGAR(:fim) A LEFT JOIN DESDIS F ON F.FICHA = A.FICHA
        WHERE :empresa IN (0, F.EMPRESA))",
                                         {{"fim", parametros.data}, {"empresa", GetParam()}})
                                      .Money());
    EXPECT_EQ(dosRestos("INSCR"), Total(financeiro.ingressos, "EXERCICIO", kRestos));
    EXPECT_EQ(dosRestos("PAGO"), Total(financeiro.dispendios, "EXERCICIO", kRestos));

    QStringList depositos;
    for (const Row& linha : divida.Where([](const Row& conta) { return conta.Int("GRUPO") == 4; }))
        depositos << linha.Text("BALCO") + '|' + linha.Text("SALDO");
    EXPECT_THAT(depositos, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(depositos, Lines(R"(
        SELECT BALCO, SUM(CREDI - DEBIT) FROM CONDIA_TCE WHERE BALCO LIKE '2188%' AND :empresa IN (0, UG)
        GROUP BY 1 ORDER BY 1)",
                               {{"empresa", GetParam()}}));
}

TEST_P(ConcordanciaDosDemonstrativos, TheClosedYearEndsWhereTheOpenOneBegins) {
    const int ano = demo::kOpenYear - 1;
    const Ambiente encerrado{Dm(), progress, nullptr, *Dm().ConexaoAnt(), ano};
    const BalancoFinanceiro anterior = TdmPCASPBalFin(encerrado, NoFimDoAno(GetParam(), ano)).Apura();
    EXPECT_EQ(Total(anterior.ingressos, "EXERCICIO"), Total(anterior.dispendios, "EXERCICIO"));
    EXPECT_EQ(Total(anterior.dispendios, "EXERCICIO", kCaixa), Total(financeiro.ingressos, "EXERCICIO", kCaixa));
    EXPECT_EQ(Total(TdmPCASPBalPatr(encerrado, NoFimDoAno(GetParam(), ano)).Carregar().ativo, "EXERCICIO"),
              Total(TdmPCASPBalPatr(ambiente, parametros).Carregar().ativo, "ANTERIOR"));
}

// A run that lends its statements one read of the ledger gets, table by table, what each one reads on its own, also
// when another entity's statement made the read.
TEST_P(ConcordanciaDosDemonstrativos, OsDemonstrativosDeUmaLeituraDoRazaoSaoOsDeLeiturasProprias) {
    RazaoCompartilhado razao;
    Ambiente compartilhado{Dm(), progress};
    compartilhado.razao = &razao;
    const auto tabelas = [&](const Ambiente& a, const Parametros& parametros) {
        const BalancoFinanceiro bf = TdmPCASPBalFin(a, parametros).Apura();
        const BalancoPatrimonial bp = TdmPCASPBalPatr(a, parametros).Carregar(QuadroD::Com);
        const VariacoesPatrimoniais vp = TdmPCASPVarPatr(a, parametros).Carregar();
        std::vector<QByteArray> pacotes;
        for (const Table* tabela :
             {&bf.ingressos, &bf.dispendios, &bp.ativo, &bp.passivo, &bp.resumo, &bp.atosAtivos, &bp.atosPassivos,
              &*bp.destinacao, &vp.aumentativas, &vp.diminutivas, &vp.qualitativas})
            pacotes.push_back(WriteDataPacket(*tabela));
        pacotes.push_back(WriteDataPacket(TdmPCASPBalFinanceiro13B(a, parametros).Carregar()));
        return pacotes;
    };
    const std::vector<QByteArray> proprios = tabelas(ambiente, parametros);
    const qint64 antes = Dm().Conexao().Counts().queries;
    EXPECT_EQ(tabelas(compartilhado, parametros), proprios);
    const qint64 compartilhadas = Dm().Conexao().Counts().queries - antes;
    EXPECT_EQ(tabelas(compartilhado, parametros), proprios);
    // Once read, the ledger is not read again.
    EXPECT_LT(Dm().Conexao().Counts().queries - antes - compartilhadas, compartilhadas);

    const Parametros daOutra = NoFimDoAno(GetParam() == 0 ? demo::kCamara : 0);
    RazaoCompartilhado daOutraEntidade;
    Ambiente depoisDaOutra{Dm(), progress};
    depoisDaOutra.razao = &daOutraEntidade;
    EXPECT_EQ(tabelas(depoisDaOutra, daOutra), tabelas(ambiente, daOutra));
    EXPECT_EQ(tabelas(depoisDaOutra, parametros), proprios);
}

INSTANTIATE_TEST_SUITE_P(Entidade, ConcordanciaDosDemonstrativos, testing::Range(0, 6));

} // namespace
} // namespace statements
