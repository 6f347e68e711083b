// The prints of the trial balance, on the demo's year.

#include "statements/trial_balance/impressao.h"

#include "platform/values/number_text.h"
#include "statements/trial_balance/calculo.h"
#include "tests/support/suite.h"

#include <QRegularExpression>

namespace statements {
namespace {

using testing::ElementsAre;

class ImpressaoDoBalancete : public test::SmallBooksTest {
protected:
    VistaDoBalancete Vista(int mes, Escopo escopo, int entidade = 1) {
        if (escopo == Escopo::Entidade) {
            EXPECT_TRUE(CalculaBalancete(Dm(), progress, {.mes = mes, .entidade = entidade, .comEncerramento = true}));
        } else {
            EXPECT_TRUE(
                CalculaBalancete(Dm(), progress, {.mes = mes, .escopo = Escopo::Entidades, .comEncerramento = true}));
        }
        QStringList relatorio;
        return Visualizar(Dm(), progress, {.entidade = entidade, .mes = mes, .escopo = escopo}, relatorio, erros)
            .value();
    }

    TelaDoBalancete tela{.empresa = "1",
                         .mes = 12,
                         .nomeDoMes = "Dezembro",
                         .nomeDoTipo = "BALANCETE MENSAL",
                         .painelEmpresaVisivel = true,
                         .nomeDaEmpresa = "PREFEITURA"};
    RegistroDeErros erros;
};

TEST_F(ImpressaoDoBalancete, TheMonthlyPrintShowsTheDetailUnderItsAccount) {
    ImprimirBalancete(Dm(), nullptr, {}, tela);
    EXPECT_THAT(messages.Shown(), ElementsAre("Antes de imprimir clique primeiramente no botão visualizar|!"));
    EXPECT_TRUE(printed.documents.empty());

    const VistaDoBalancete vista = Vista(12, Escopo::Entidade);
    const std::vector<LinhaDoDetalhe> detalhe = CarregaSqlCredor(Dm(), {.entidade = 1, .mes = 12}).value();
    ASSERT_FALSE(detalhe.empty());
    ImprimirBalancete(Dm(), &vista, detalhe, tela);
    const QStringList linhas = test::BodyLines(printed.Last());
    EXPECT_TRUE(test::Prints(printed.Last(), "PREFEITURA (UG:1)"));
    // The opening balance's debit or credit mark stands under the opening balance's own head.
    EXPECT_EQ(test::LineWith(printed.Last(), "C O N T A"),
              "C O N T A|E N T.|T I T U L O S|GR/ISF|SALDO ANTERIOR|DÉBITO|CRÉDITO|SALDO ATUAL|D_C");
    const auto conta =
        std::ranges::find_if(linhas, [](const QString& linha) { return linha.startsWith("213110101|"); });
    ASSERT_NE(conta, linhas.end());
    EXPECT_TRUE(std::next(conta)->contains(" TP:")) << std::next(conta)->toStdString();
    EXPECT_EQ(test::LineWith(printed.Last(), "TOTAL"),
              "TOTAL|0,00|" + FormatMoney(vista.totais.debito) + '|' + FormatMoney(vista.totais.credito) + "|0,00");

    tela.filtroDeConta = "2131";
    ImprimirBalancete(Dm(), &vista, detalhe, tela);
    EXPECT_FALSE(test::Prints(printed.Last(), "TOTAL"));
}

TEST_F(ImpressaoDoBalancete, TheConsolidatedTotalsCountEachEntryOnce) {
    Execute(
        "INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) VALUES ('2020-03-10', '111110100', 1, 4, 10, 0)");
    const VistaDoBalancete vista = Vista(3, Escopo::Consolidado);
    EXPECT_EQ(vista.totais.debito - vista.totais.credito, 10_brl);
    EXPECT_EQ(vista.totais.saldoFinal, 10_brl);
    ASSERT_FALSE(vista.legenda.empty());
    EXPECT_EQ(vista.legenda.front().empresa, "01");

    tela.painelEmpresaVisivel = false;
    ImprimirBalancete(Dm(), &vista, {}, tela);
    EXPECT_TRUE(test::Prints(printed.Last(), "* ENT. (Lista de Entidades)"));
    EXPECT_EQ(test::LineWith(printed.Last(), "TOTAL"),
              "TOTAL|0,00|" + FormatMoney(vista.totais.debito) + '|' + FormatMoney(vista.totais.credito) + "|10,00");
}

TEST_F(ImpressaoDoBalancete, AnnexVIIShowsTheConsolidatedRowsUnlessAnEntityIsChosen) {
    const VistaDoBalancete vista = Vista(15, Escopo::Consolidado);
    tela.painelEmpresaVisivel = false;
    ImprimirBalancetePEAnexo7(Dm(), &vista, tela);
    EXPECT_TRUE(test::Prints(printed.Last(), "ANEXO TC-112"));
    const auto contas = [&] {
        return std::ranges::count_if(test::BodyLines(printed.Last()),
                                     [](const QString& linha) { return linha.startsWith("111110100|"); });
    };
    EXPECT_EQ(contas(), 1);
    tela.painelEmpresaVisivel = true;
    ImprimirBalancetePEAnexo7(Dm(), &vista, tela);
    EXPECT_GT(contas(), 1);
}

TEST_F(ImpressaoDoBalancete, Annex35PrintsTheEntitysLines) {
    Vista(15, Escopo::Consolidado);
    const db::Counters& contagem = Dm().Conexao().Counts();
    const qint64 antes = contagem.rows;
    ImpANX35(Dm(), progress, 0, {});
    // It reads the stored period once, and nothing of what the court's rules read over it, which it does not show.
    EXPECT_LT(contagem.rows - antes, 2 * Scalar("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = 15").Int());
    EXPECT_TRUE(test::Prints(printed.Last(), "ANEXO 35 - Balancete de Verificação do Razão Analítico com Saldos "
                                             "Acumulados no Exercício"));
    const QString primeira = test::BodyLines(printed.Last()).filter(QRegularExpression("^1\\|")).value(0);
    EXPECT_TRUE(primeira.startsWith("1|100000000|")) << primeira.toStdString();
}

TEST(ResolucaoDoPiaui, FollowsTheYear) {
    EXPECT_EQ(ResolucaoDoPiaui(2011), "Anexos - Resolução nº 905/2009");
    EXPECT_EQ(ResolucaoDoPiaui(2019), "Anexos - Instrução Normativa nº 9/2018");
    EXPECT_EQ(ResolucaoDoPiaui(2020), "Anexos - Instrução Normativa nº 7/2019");
    EXPECT_EQ(ResolucaoDoPiaui(2022), "Anexos - Resolução nº 1.605/2007");
}

} // namespace
} // namespace statements

namespace statements {
namespace {

TEST_F(ImpressaoDoBalancete, TheClosingPeriodsAreNamedByTheDiarysClosing) {
    const VistaDoBalancete vista = Vista(15, Escopo::Entidade, 3);
    const QString fim = Scalar("SELECT FIRST 1 DATA FROM FINAL").Text();
    ASSERT_FALSE(fim.isEmpty());
    const auto periodo = [&](int tipo, int mes, const char* nome) {
        Execute("UPDATE TABEMPRESA SET TIPO = :tipo WHERE EMPRESA = 3", {{"tipo", tipo}});
        tela.empresa = "3";
        tela.mes = mes;
        tela.nomeDoMes = nome;
        ImprimirBalancete(Dm(), &vista, {}, tela);
        return test::Prints(printed.Last(), QString(nome) + " até " + fim)                            ? "até"
               : test::Prints(printed.Last(), QString(nome) + '(' + fim + ')')                        ? "()"
               : test::Prints(printed.Last(), fim.mid(3, 2) == u"12" ? "2º Semestre" : "1º Semestre") ? "semestre"
                                                                                                      : "mês";
    };
    EXPECT_STREQ(periodo(1, 15, "Acumulado do Ano"), "até");
    EXPECT_STREQ(periodo(8, 15, "Acumulado do Ano"), "()");
    EXPECT_STREQ(periodo(8, 14, "Encerramento"), "semestre");
    EXPECT_STREQ(periodo(1, 14, "Encerramento"), "mês");
}

} // namespace
} // namespace statements
