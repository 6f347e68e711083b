// The same books with money as DOUBLE PRECISION, codes as padded CHAR and no index but the primary keys give the
// same statements, line for line.

#include "core/print/signatures.h"
#include "demo/suite_folder.h"
#include "statements/balance_sheet/balanco_patrimonial.h"
#include "statements/balance_sheet/destinacao_recursos.h"
#include "statements/budget_balance/balanco_orcamentario.h"
#include "statements/cash_flow/fluxo_caixa.h"
#include "statements/financial_balance/balanco_financeiro.h"
#include "statements/financial_balance/balanco_por_fonte.h"
#include "statements/floating_debt/divida_flutuante.h"
#include "statements/net_assets/variacoes_patrimoniais.h"
#include "statements/notes/nota_sigla.h"
#include "statements/previous_year/balanco_anterior.h"
#include "statements/trial_balance/calculo.h"
#include "statements/trial_balance/consistencia.h"
#include "statements/trial_balance/detalhe_credor.h"
#include "statements/trial_balance/vista.h"
#include "tests/support/suite.h"

namespace statements {
namespace {

using testing::ElementsAreArray;

// One text to a line, each field's value in the fields' order: "1|Receitas Correntes|1234.56".
QStringList Textos(const Table& quadro) {
    QStringList textos;
    for (const Row& linha : quadro) {
        QStringList campos;
        for (const Field& campo : quadro.Fields())
            campos << (linha.IsNull(campo.name) ? "null" : linha.Text(campo.name));
        textos << campos.join(u'|');
    }
    return textos;
}

// Every table of the statements at the end of the year, by name.
std::map<QString, QStringList> Demonstrativos(test::Suite& suite, int empresa) {
    const Ambiente ambiente{suite.Dm(), suite.progress};
    const Parametros parametros{.mes = "Dezembro", .data = test::Day(31, 12), .empresa = QString::number(empresa)};
    const BalancoFinanceiro financeiro = TdmPCASPBalFin(ambiente, parametros).Apura();
    const BalancoOrcamentario orcamento = TdmPCASPBalOrc(ambiente, parametros).Carregar().value();
    const BalancoPatrimonial patrimonio = TdmPCASPBalPatr(ambiente, parametros).Carregar();
    const VariacoesPatrimoniais variacoes = TdmPCASPVarPatr(ambiente, parametros).Carregar();
    return {
        {"ingressos", Textos(financeiro.ingressos)},
        {"dispendios", Textos(financeiro.dispendios)},
        {"receitas", Textos(orcamento.receitas)},
        {"despesas", Textos(orcamento.despesas)},
        {"restos não processados", Textos(orcamento.restos.naoProcessados)},
        {"restos processados", Textos(orcamento.restos.processados)},
        {"ativo", Textos(patrimonio.ativo)},
        {"passivo", Textos(patrimonio.passivo)},
        {"aumentativas", Textos(variacoes.aumentativas)},
        {"diminutivas", Textos(variacoes.diminutivas)},
        {"fluxo de caixa", Textos(TdmPCASPFluxoCaixa(ambiente, parametros).Carregar().value().quadro)},
        {"dívida flutuante", Textos(TdmPCASPBALFLUT17N(ambiente, parametros).Carregar().linhas)},
    };
}

TEST(OutroEsquema, Demonstrativos) {
    test::Suite inferido(test::Books::Small);
    test::Suite grosso(test::Books::SmallCoarse);
    for (const int empresa : {0, 1}) {
        const std::map<QString, QStringList> esperado = Demonstrativos(inferido, empresa);
        const std::map<QString, QStringList> obtido = Demonstrativos(grosso, empresa);
        for (const auto& [nome, linhas] : esperado) {
            EXPECT_FALSE(linhas.isEmpty()) << qPrintable(nome);
            EXPECT_THAT(obtido.at(nome), ElementsAreArray(linhas)) << qPrintable(nome) << ", entity " << empresa;
        }
    }
}

void CarregaEImprime(const auto& demonstrativo) {
    const std::optional quadros = demonstrativo.Carregar();
    ASSERT_TRUE(quadros);
    demonstrativo.Imprimir(*quadros);
}

// Every statement of the prefecture at the end of the year as printed, page by page, with the creditors of its
// floating debt.
QStringList Impressos(test::Suite& suite) {
    const TDmNotaSigla notaSigla(suite.Dm().Conexao());
    const Ambiente ambiente{suite.Dm(), suite.progress, &notaSigla};
    const Parametros parametros{.mes = "Dezembro",
                                .data = test::Day(31, 12),
                                .empresa = "1",
                                .descTipoBalanco = "ISOLADO",
                                .assinaturas = LeAssinaturas(suite.Dm(), 1).value_or(Assinaturas())};
    CarregaEImprime(TdmPCASPBalOrc(ambiente, parametros, {.imprimeIntra = true}));
    const TdmPCASPBalFin financeiro(ambiente, parametros);
    financeiro.Imprimir(financeiro.Apura());
    CarregaEImprime(TdmPCASPBalFinanceiro13B(ambiente, parametros));
    CarregaEImprime(TdmPCASPBalPatr(ambiente, parametros));
    CarregaEImprime(TdmPCASPBalPatrAnexo(ambiente, parametros));
    CarregaEImprime(TdmPCASPVarPatr(ambiente, parametros));
    CarregaEImprime(TdmPCASPBALFLUT17N(ambiente, parametros, {.detalhaCredores = true}));
    CarregaEImprime(TdmPCASPFluxoCaixa(ambiente, parametros));
    QStringList linhas;
    for (const report::Document& documento : suite.printed.documents)
        linhas << test::PageLines(documento);
    return linhas;
}

TEST(OutroEsquema, DemonstrativosImpressos) {
    test::Suite inferido(test::Books::Small);
    test::Suite grosso(test::Books::SmallCoarse);
    const QStringList esperado = Impressos(inferido);
    EXPECT_EQ(inferido.printed.documents.size(), 8U);
    EXPECT_THAT(Impressos(grosso), ElementsAreArray(esperado));
}

// The trial balance of a month, one text to a line, and then what the court's rules reported on it.
QStringList Balancete(test::Suite& suite, int mes, Escopo escopo) {
    EXPECT_TRUE(CalculaBalancete(suite.Dm(), suite.progress,
                                 {.mes = mes, .escopo = escopo, .entidade = 1, .comEncerramento = true}));
    QStringList relatorio;
    RegistroDeErros erros;
    const VistaDoBalancete vista =
        Visualizar(suite.Dm(), suite.progress, {.entidade = 1, .mes = mes, .escopo = escopo}, relatorio, erros).value();
    const auto valor = [](Currency valor) { return QString::number(valor.ToScaled(4)); };
    QStringList textos;
    for (const LinhaDoBalancete& linha : vista.linhas)
        textos << QStringList{QString::number(linha.ug),
                              linha.balco,
                              linha.isf,
                              valor(linha.saldoInicial),
                              valor(linha.credito),
                              valor(linha.debito),
                              valor(linha.saldoFinal),
                              linha.grupo,
                              linha.tipo,
                              linha.dc,
                              linha.titulo,
                              linha.especific}
                      .join(u'|');
    return textos + relatorio;
}

TEST(OutroEsquema, Balancetes) {
    test::Suite inferido(test::Books::Small);
    test::Suite grosso(test::Books::SmallCoarse);
    for (const auto& [mes, escopo] : {std::pair(6, Escopo::Entidade), std::pair(12, Escopo::Entidades)}) {
        const QStringList esperado = Balancete(inferido, mes, escopo);
        EXPECT_GT(esperado.size(), 100);
        EXPECT_THAT(Balancete(grosso, mes, escopo), ElementsAreArray(esperado)) << "month " << mes;
    }
}

// The current-account detail of every entity, one text to a line.
QStringList Detalhe(test::Suite& suite, int mes) {
    EXPECT_TRUE(CalculaBalancete(suite.Dm(), suite.progress, {.mes = mes, .escopo = Escopo::Entidades}));
    const std::vector<LinhaDoDetalhe> detalhe =
        CarregaSqlCredor(suite.Dm(), {.mes = mes, .escopo = Escopo::Entidades}).value();
    QStringList textos;
    for (const LinhaDoDetalhe& linha : detalhe)
        textos << QStringList{linha.balco,
                              QString::number(linha.ug),
                              linha.isf,
                              linha.corrente,
                              QString::number(linha.saldoInicial.ToScaled(4)),
                              QString::number(linha.debito.ToScaled(4)),
                              QString::number(linha.credito.ToScaled(4))}
                      .join(u'|');
    return textos;
}

TEST(OutroEsquema, DetalheDoBalancete) {
    test::Suite inferido(test::Books::Small);
    test::Suite grosso(test::Books::SmallCoarse);
    for (const int mes : {6, 12}) {
        const QStringList esperado = Detalhe(inferido, mes);
        EXPECT_GT(esperado.size(), 50);
        EXPECT_THAT(Detalhe(grosso, mes), ElementsAreArray(esperado)) << "month " << mes;
    }
}

// Piauí finds the bank account by the texts that it joins in the query: padded CHAR must find the same.
TEST(OutroEsquema, DetalheDoBalanceteDoPiaui) {
    test::Suite inferido(test::Books::Small);
    test::Suite grosso(test::Books::SmallCoarse);
    for (test::Suite* suite : {&inferido, &grosso}) {
        suite->Execute("UPDATE CADCLI SET EST = 'PI'");
        suite->Start();
    }
    const QStringList esperado = Detalhe(inferido, 12);
    EXPECT_GT(esperado.size(), 50);
    EXPECT_THAT(Detalhe(grosso, 12), ElementsAreArray(esperado));
}

// The previous-year store, from the statements of the closed year and straight from its books.
QStringList AnoAnterior(test::Suite& suite) {
    const ApuracaoDoExercicioAnterior::Pedido pedido{.exercicioAnterior = demo::kClosedYear};
    TDmBalancoAnterior store(suite.Dm(), suite.progress);
    for (const QString& balanco : {kAnexo13, kAnexo13B, kAnexo15, kAnexo18}) {
        ApuracaoDoExercicioAnterior::Pedido deste = pedido;
        deste.balanco = balanco;
        store.CalcularDados(deste, true);
    }
    suite.Execute("UPDATE BALANCOANTERIOR SET VALOR = 0 WHERE BALANCO <> 'ANEXO 13'");
    store.CalcularAnexo13B(pedido);
    store.CalcularAnexo15(pedido);
    store.CalcularAnexo18(pedido);
    return suite.Lines("SELECT BALANCO, EMPRESA, CONTABIL, DESCRICAOCONTABIL, VALOR, TOTALIZADOR, N1, N2, N3 "
                       "FROM BALANCOANTERIOR ORDER BY BALANCO, EMPRESA, CONTABIL");
}

TEST(OutroEsquema, AnoAnterior) {
    test::Suite inferido(test::Books::Small);
    test::Suite grosso(test::Books::SmallCoarse);
    const QStringList esperado = AnoAnterior(inferido);
    EXPECT_GT(esperado.size(), 100);
    EXPECT_THAT(AnoAnterior(grosso), ElementsAreArray(esperado));
}

} // namespace
} // namespace statements
