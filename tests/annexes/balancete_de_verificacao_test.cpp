#include "annexes/prestacao/balancete_de_verificacao.h"

#include "annexes/despacho.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

namespace annexes {
namespace {

using namespace annexes::test;

TEST(ChaveDaConta, DropsTheTrailingZerosOfTheFirstNineDigits) {
    const std::vector<std::pair<QString, QString>> casos = {{"111110000", "11111"}, {"100000000", "1"},
                                                            {"120000000", "12"},    {"112100000", "1121"},
                                                            {"000000000", "0"},     {"211110101", "211110101"}};
    for (const auto& [codigo, chave] : casos)
        EXPECT_EQ(ChaveDaConta(codigo), chave) << codigo.toStdString();
}

class BalancetesDeVerificacao : public ::test::SmallBooksTest {
protected:
    Table Carrega(int mes, int empresa, SistemaDoBalancete sistema, const QString& tipo) {
        Contexto contexto = ContextoDe(Dm(), EscolhasDoMes(mes, empresa));
        contexto.tipoRelatorio = tipo;
        return CarregaBalanceteDeVerificacao(Dm(), contexto, sistema);
    }
    static std::map<QString, std::pair<Currency, Currency>> Por(const Table& balancete, const char* devedor,
                                                                const char* credor) {
        std::map<QString, std::pair<Currency, Currency>> saldos;
        for (const Row& linha : balancete)
            saldos[linha.Text("BALCO") + linha.Text("D_C")] = {linha.Money(devedor), linha.Money(credor)};
        return saldos;
    }
};

// A month's closing balances are the next month's opening ones, January included, also with an entry of the first day
// that does not open the exercise.
TEST_F(BalancetesDeVerificacao, ClosingBalancesOpenTheNextMonth) {
    const QString conta = Lines("SELECT FIRST 1 D.BALCO FROM CONDIA_TCE D JOIN CONPLA_TCE P ON P.BALCO = D.BALCO "
                                "WHERE P.IDENTIFICADOR_SUP_FINAN = 'F' AND P.TIPO = 'A' AND D.UG = 1")
                              .first();
    // And on 1 January the last kind of entry that opens the exercise and the first one that does not; on January's
    // last day the last kind of entry that the balances take and the first one that they leave out.
    Insert("CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI)", {{QDate(2020, 1, 1), conta, 1, 5, 77, 0},
                                                               {QDate(2020, 1, 1), conta, 1, 2, 30, 0},
                                                               {QDate(2020, 1, 1), conta, 1, 3, 4, 0},
                                                               {QDate(2020, 1, 31), conta, 1, 29, 6, 0},
                                                               {QDate(2020, 1, 31), conta, 1, 30, 1000, 0}});
    for (const QString& tipo : {QString("ANALITICO"), QString("SINTETICO")}) {
        for (int empresa : {0, 1}) {
            for (int mes = 1; mes < 12; ++mes) {
                const auto fechamento =
                    Por(Carrega(mes, empresa, SistemaDoBalancete::Financeiro, tipo), "DEVSAL", "CRESAL");
                const auto abertura =
                    Por(Carrega(mes + 1, empresa, SistemaDoBalancete::Financeiro, tipo), "DEVANT", "CREANT");
                ASSERT_FALSE(fechamento.empty());
                for (const auto& [chave, saldo] : fechamento) {
                    const auto seguinte = abertura.find(chave);
                    if (seguinte == abertura.end())
                        EXPECT_TRUE(saldo.first.IsZero() && saldo.second.IsZero()) << chave.toStdString();
                    else
                        EXPECT_EQ(seguinte->second, saldo)
                            << tipo.toStdString() << " " << mes << " " << chave.toStdString();
                }
            }
        }
    }
    // In January the entry of the first day is movement, not balance brought forward.
    const Table janeiro = Carrega(1, 1, SistemaDoBalancete::Financeiro, "ANALITICO");
    for (const Row& linha : janeiro) {
        if (linha.Text("BALCO") != conta)
            continue;
        EXPECT_EQ(Value(linha.Money("DEBITOMES")),
                  Scalar("SELECT SUM(DEBIT) FROM CONDIA_TCE WHERE BALCO = :b AND UG = 1 AND IE NOT IN (0, 1, 2) AND "
                         "IE < 30 AND DATAE <= '2020-01-31'",
                         {{"b", conta}}));
    }
}

// Analytic and synthetic lines move the same in the month; the budget system's debits equal its credits.
TEST_F(BalancetesDeVerificacao, BothFormsMoveAlikeAndTheBudgetSystemBalances) {
    for (int empresa : {0, 1, 3}) {
        for (SistemaDoBalancete sistema : {SistemaDoBalancete::Financeiro, SistemaDoBalancete::Orcamentario}) {
            const Table analitico = Carrega(3, empresa, sistema, "ANALITICO");
            const Table sintetico = Carrega(3, empresa, sistema, "SINTETICO");
            EXPECT_FALSE(analitico.IsEmpty());
            EXPECT_EQ(Soma(analitico, "DEBITOMES"), Soma(sintetico, "DEBITOMES"));
            EXPECT_EQ(Soma(analitico, "CREDITOMES"), Soma(sintetico, "CREDITOMES"));
            if (sistema == SistemaDoBalancete::Orcamentario) {
                EXPECT_EQ(Soma(analitico, "DEBITOMES"), Soma(analitico, "CREDITOMES"));
            }
        }
    }
    const Table marco = Carrega(3, 1, SistemaDoBalancete::Orcamentario, "ANALITICO");
    EXPECT_EQ(Value(Soma(marco, "DEBITOMES")),
              Scalar("SELECT SUM(D.DEBIT) FROM CONDIA_TCE D JOIN CONPLA_TCE P ON P.BALCO = D.BALCO WHERE P.GRUPO = "
                     "'O' AND D.UG = 1 AND D.IE < 30 AND D.IE NOT IN (0, 1, 2) AND D.DATAE BETWEEN '2020-03-01' AND "
                     "'2020-03-31'"));
}

// The four prints of one context (both forms of both systems) take one read of the journal, and print what four
// contexts of their own print.
TEST_F(BalancetesDeVerificacao, TheFormsOfOneContextShareOneReadOfTheJournal) {
    const auto linhas = [](const Table& balancete) {
        QStringList texto;
        for (const Row& linha : balancete) {
            QStringList campos = {linha.Text("BALCO"), linha.Text("D_C"), linha.Text("NOME_CONTA")};
            for (const char* valor : {"DEVANT", "CREANT", "DEBITOMES", "CREDITOMES", "DEVSAL", "CRESAL"})
                campos << QString::number(linha.Money(valor).ToScaled(4));
            texto << campos.join('|');
        }
        return texto;
    };
    for (int empresa : {0, 1}) {
        const Contexto comum = ContextoDe(Dm(), EscolhasDoMes(3, empresa));
        const db::Counters& contagem = Dm().Conexao().Counts();
        qint64 leituras = 0;
        for (SistemaDoBalancete sistema : {SistemaDoBalancete::Financeiro, SistemaDoBalancete::Orcamentario}) {
            for (const char* tipo : {"ANALITICO", "SINTETICO"}) {
                Contexto daForma = comum;
                daForma.tipoRelatorio = tipo;
                const qint64 antes = contagem.queries;
                const Table compartilhado = CarregaBalanceteDeVerificacao(Dm(), daForma, sistema);
                leituras += contagem.queries - antes;
                EXPECT_EQ(linhas(compartilhado), linhas(Carrega(3, empresa, sistema, tipo))) << tipo << empresa;
            }
        }
        // The journal once and the accounts of each print.
        EXPECT_EQ(leituras, 1 + 4) << empresa;
    }
}

// A parent whose children differ in nature prints a line for each, each with its own children's entries.
TEST_F(BalancetesDeVerificacao, AParentOfTwoNaturesSplitsItsEntries) {
    const QStringList pai = Lines(R"(
        SELECT FIRST 1 P.N5 FROM CONDIA_TCE D JOIN CONPLA_TCE P ON P.BALCO = D.BALCO
        WHERE P.IDENTIFICADOR_SUP_FINAN = 'F' AND P.TIPO = 'A' AND D.UG = 1 AND D.DATAE BETWEEN '2020-03-01' AND
              '2020-03-31' AND (SELECT COUNT(*) FROM CONPLA_TCE F WHERE F.N5 = P.N5 AND F.TIPO = 'A') > 1)");
    ASSERT_FALSE(pai.isEmpty());
    const QStringList filhos = Lines(
        "SELECT BALCO || '|' || D_C FROM CONPLA_TCE WHERE N5 = :n AND TIPO = 'A' ORDER BY BALCO", {{"n", pai[0]}});
    const QStringList outro = filhos.last().split('|');
    const QString oposta = outro[1] == "D" ? "C" : "D";
    Execute("UPDATE CONPLA_TCE SET D_C = :d WHERE BALCO = :b", {{"d", oposta}, {"b", outro[0]}});
    Execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) VALUES ('2020-03-15', :b, 1, 5, 0, 40)",
            {{"b", outro[0]}});

    const Table sintetico = Carrega(3, 1, SistemaDoBalancete::Financeiro, "SINTETICO");
    const Table analitico = Carrega(3, 1, SistemaDoBalancete::Financeiro, "ANALITICO");
    EXPECT_EQ(Soma(sintetico, "CREDITOMES"), Soma(analitico, "CREDITOMES"));
    EXPECT_EQ(Soma(sintetico, "DEBITOMES"), Soma(analitico, "DEBITOMES"));
    int linhasDoPai = 0;
    for (const Row& linha : sintetico)
        linhasDoPai += linha.Text("NOME_CONTA").startsWith(pai[0] + " - ") ? 1 : 0;
    EXPECT_EQ(linhasDoPai, 2);
}

TEST_F(BalancetesDeVerificacao, PrintsTheChosenFormThroughTheList) {
    class SemSelecao : public Selecionador {
        std::optional<Selecao> Seleciona(const QString&, const Contexto&) override { return {}; }
    } nenhuma;
    Escolhas escolhas = EscolhasDoMes(3, 1);
    escolhas.aba = Aba::Anexos;
    escolhas.item = 1;
    messages.WillAnswer("Escolha que tipo de Relatorio", false);
    Imprime(Dm(), escolhas, nenhuma);
    // The form's label, and under it the system.
    const auto cabecalho = [&] {
        return ::test::PageLines(printed.Last().pages.front(), report::Strip::Role::PageHeader);
    };
    EXPECT_THAT(cabecalho(), testing::IsSupersetOf({"Contas Sintéticas", "do Sistema Financeiro"}));
    EXPECT_EQ(cabecalho().indexOf("do Sistema Financeiro"), cabecalho().indexOf("Contas Sintéticas") + 1);
    const Table sintetico = Carrega(3, 1, SistemaDoBalancete::Financeiro, "SINTETICO");
    EXPECT_EQ(::test::AmountsWith(printed.Last(), "Totais")[2], Soma(sintetico, "DEBITOMES"));
    escolhas.item = 2;
    messages.WillAnswer("Escolha que tipo de Relatorio", true);
    Imprime(Dm(), escolhas, nenhuma);
    EXPECT_EQ(cabecalho().indexOf("do Sistema Orçamentário"), cabecalho().indexOf("Contas Analíticas") + 1);
    EXPECT_NE(cabecalho().indexOf("Contas Analíticas"), -1);
}

} // namespace
} // namespace annexes
