#include "annexes/prestacao/balancete_financeiro.h"

#include "annexes/despacho.h"
#include "demo/events.h"
#include "platform/values/number_text.h"
#include "tests/annexes/support.h"
#include "tests/support/pages.h"

namespace annexes {
namespace {

using namespace annexes::test;

class BalanceteFinanceiroMensal : public ::test::SmallBooksTest {
protected:
    BalanceteFinanceiroDoMes Carrega(int mes, int empresa = 0, Vinculo vinculo = {}) {
        Escolhas escolhas = EscolhasDoMes(mes, empresa);
        escolhas.vinculo = vinculo;
        return CarregaBalanceteFinanceiroDoMes(Dm(), ContextoDe(Dm(), escolhas));
    }
    static Currency Soma(const Table& tabela, const QString& campo, const QString& grupo2) {
        Currency soma;
        for (const Row& linha : tabela) {
            if (linha.Text("GRUPO2") == grupo2)
                soma += linha.Money(campo);
        }
        return soma;
    }
    static const Row& LinhaDe(const Table& tabela, const QString& nome) {
        for (const Row& linha : tabela) {
            if (linha.Text("NOME") == nome)
                return linha;
        }
        throw std::runtime_error("no line " + nome.toStdString());
    }
};

// The receipts, with the cash of 1 January, pay for the payments and the cash carried to the next month.
TEST_F(BalanceteFinanceiroMensal, ReceiptsEqualPaymentsInEveryMonthForEachEntityAndConsolidated) {
    for (int empresa : {0, 1, 2, 3, 4, 5}) {
        for (int mes = 1; mes <= 12; ++mes) {
            const BalanceteFinanceiroDoMes balancete = Carrega(mes, empresa);
            EXPECT_EQ(annexes::test::Soma(balancete.receitas, "TOTAL"),
                      annexes::test::Soma(balancete.despesas, "TOTAL"))
                << "entidade " << empresa << " mês " << mes;
        }
    }
}

// The month's budget expense is what was committed on budget sheets in it; what is left to pay is the suite's own
// figure of the unpaid commitments.
TEST_F(BalanceteFinanceiroMensal, BudgetExpenseAndWhatIsLeftToPayMatchTheCommitments) {
    for (int mes : {1, 3, 12}) {
        const QDate inicio(2020, mes, 1);
        const QDate fim = inicio.addMonths(1).addDays(-1);
        const BalanceteFinanceiroDoMes balancete = Carrega(mes, 1);
        const QString periodo = mes == 1 ? "E.DATAE > :a AND E.DATAE <= :b" : "E.DATAE BETWEEN :a AND :b";
        EXPECT_EQ(Value(Soma(balancete.despesas, "MES", "ORÇAMENTÁRIA")),
                  Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.EMPRESA = 1 "
                         "AND D.EXTRA = 'N' AND " +
                             periodo,
                         {{"a", inicio}, {"b", fim}}))
            << mes;
        EXPECT_EQ(Value(LinhaDe(balancete.receitas, "DESPESA ORCAM. DO EXERCICIO A PAGAR").Money("TOTAL")),
                  Scalar("SELECT SUM(A.APAGAR) FROM CALCULA_APAGAR(:b) A JOIN DESDIS D ON D.FICHA = A.FICHA "
                         "WHERE D.EMPRESA = 1 AND D.EXTRA = 'N'",
                         {{"b", fim}}))
            << mes;
    }
}

// The opening cash is that of 1 January; the closing one, every movement up to the month's end. Each account counts
// in the line of its class.
TEST_F(BalanceteFinanceiroMensal, TheCashBalancesOpenOnTheFirstDayAndCloseAtTheMonthsEnd) {
    const BalanceteFinanceiroDoMes marco = Carrega(3, 1);
    const QString saldo = "SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O JOIN DESCON C ON C.CONTA = O.CONTA "
                          "WHERE C.EMPRESA = 1 AND C.BALCO STARTING '3111' AND O.DTLAN ";
    EXPECT_EQ(Value(marco.receitas[marco.receitas.RowCount() - 6].Money("MES")), Scalar(saldo + "= '2020-01-01'"));
    EXPECT_EQ(Value(marco.despesas[marco.despesas.RowCount() - 6].Money("MES")), Scalar(saldo + "<= '2020-03-31'"));
    Currency fechamento;
    for (int i = marco.despesas.RowCount() - 6; i < marco.despesas.RowCount(); ++i)
        fechamento += marco.despesas[i].Money("MES");
    EXPECT_EQ(marco.despesas[marco.despesas.RowCount() - 1].Money("TOTAL"), fechamento);
    EXPECT_TRUE(marco.despesas[marco.despesas.RowCount() - 2].IsNull("TOTAL"));

    // An account of the last class of linked accounts moved on 1 January, on the month's last day and on the day after,
    // and one of the class just after, which no line takes.
    Insert("DESCON (CONTA, EMPRESA, BALCO, BANCO, RECUR)",
           {{"V9", 1, "312901", 1, "Vinculada"}, {"F1", 1, "313101", 1, "Fora"}});
    Insert("ORDCAI (CONTA, DTLAN, CREDI, DEBIT)", {{"V9", QDate(2020, 1, 1), 1000_brl, 0_brl},
                                                   {"V9", QDate(2020, 3, 31), 100_brl, 0_brl},
                                                   {"V9", QDate(2020, 4, 1), 10_brl, 0_brl},
                                                   {"F1", QDate(2020, 1, 1), 5000_brl, 0_brl}});
    const BalanceteFinanceiroDoMes depois = Carrega(3, 1);
    const auto vinculada = [](const Table& tabela, const char* campo) {
        return tabela[tabela.RowCount() - 1].Money(campo);
    };
    EXPECT_EQ(vinculada(depois.receitas, "MES"), vinculada(marco.receitas, "MES") + 1000_brl);
    EXPECT_EQ(vinculada(depois.receitas, "TOTAL"), vinculada(marco.receitas, "TOTAL") + 1000_brl);
    EXPECT_EQ(vinculada(depois.despesas, "MES"), vinculada(marco.despesas, "MES") + 1100_brl);
    EXPECT_EQ(vinculada(depois.despesas, "TOTAL"), vinculada(marco.despesas, "TOTAL") + 1100_brl);
}

// Every movement of the month's first and last days counts in the month, that of the day before among what came
// before and that of the day after in neither: a budget commitment paid on its day, an extra-budget receipt and an
// extra-budget payment, each on those days, and a collection of intra-budget capital revenue, the last code of
// capital revenue. In January the commitments of the first day are brought forward.
TEST_F(BalanceteFinanceiroMensal, TheMonthsFirstAndLastDaysCountInTheMonthAndTheDaysAroundItDoNot) {
    // Each movement line by section, group and code: what came before, the month and the total.
    using Valores = std::array<Currency, 3>;
    using Movimentos = std::map<QString, Valores>;
    const auto movimentos = [&](int mes) {
        const BalanceteFinanceiroDoMes balancete = Carrega(mes, 1);
        Movimentos linhas;
        for (const auto& [secao, tabela] : {std::pair{"R", &balancete.receitas}, {"D", &balancete.despesas}}) {
            for (const Row& linha : *tabela) {
                if (linha.Text("GRUPO") == "->")
                    linhas[QStringList{secao, linha.Text("GRUPO2"), linha.Text("GRUPO3"), linha.Text("CODIGO")}.join(
                        '|')] = {linha.Money("ANTERIOR"), linha.Money("MES"), linha.Money("TOTAL")};
            }
        }
        return linhas;
    };
    // The lines that the planted movements changed, and by how much.
    const auto mudancas = [](const Movimentos& antes, const Movimentos& depois) {
        Movimentos mudou;
        for (const auto& [chave, valores] : depois) {
            const Valores eram = antes.contains(chave) ? antes.at(chave) : Valores{};
            const Valores diferenca = {valores[0] - eram[0], valores[1] - eram[1], valores[2] - eram[2]};
            if (diferenca != Valores{})
                mudou[chave] = diferenca;
        }
        return mudou;
    };
    const Movimentos janeiro = movimentos(1);
    const Movimentos marco = movimentos(3);

    demo::Books books(Db());
    const demo::FichaDespesa ficha = books.Despesa(1, "3.3.90.39");
    const demo::ContaExtra caucoes = books.Extra(1, "218810401");
    const demo::FichaReceita intra = books.Receita(1, "8213.00.1.1.00");
    for (const auto& [dia, valor] : {std::pair{::test::Day(1, 1), 0.01_brl},
                                     {::test::Day(2, 1), 0.02_brl},
                                     {::test::Day(29, 2), 1_brl},
                                     {::test::Day(1, 3), 10_brl},
                                     {::test::Day(31, 3), 100_brl},
                                     {::test::Day(1, 4), 1000_brl}}) {
        demo::EmpenharEPagar(books, {dia, ficha, valor});
        demo::ReceberExtra(books, {dia, caucoes, valor});
        demo::PagarExtra(books, {dia, caucoes, valor});
        demo::Arrecadar(books, {dia, intra, valor});
    }

    const QString funcao =
        "D|ORÇAMENTÁRIA||" + Scalar("SELECT FUNCAO FROM DESDIS WHERE FICHA = :f", {{"f", ficha.numero}}).Text();
    const QString deposito = QString("R|EXTRA-ORÇAMENTÁRIA|DEPÓSITOS|%1").arg(caucoes.numero);
    const QString pagamento = QString("D|EXTRA-ORÇAMENTÁRIA||%1").arg(caucoes.numero);
    const QString capital = "R|ORÇAMENTÁRIA|RECEITAS DE CAPITAL|8200.00.0.0.0";
    // Nothing is left to pay of what was paid on its day.
    const Valores deMarco = {1.03_brl, 110_brl, 111.03_brl};
    EXPECT_EQ(mudancas(marco, movimentos(3)),
              (Movimentos{{funcao, deMarco}, {deposito, deMarco}, {pagamento, deMarco}, {capital, deMarco}}));
    EXPECT_EQ(mudancas(janeiro, movimentos(1)), (Movimentos{{funcao, {0.01_brl, 0.02_brl, 0.03_brl}},
                                                            {deposito, {0_brl, 0.03_brl, 0.03_brl}},
                                                            {pagamento, {0_brl, 0.03_brl, 0.03_brl}},
                                                            {capital, {0_brl, 0.03_brl, 0.03_brl}}}));
}

// With a link only the functions that spent on it are listed; without it every function of the sheets is.
TEST_F(BalanceteFinanceiroMensal, ALinkNarrowsTheFunctionsToThoseWithCommitments) {
    const auto funcoes = [](const BalanceteFinanceiroDoMes& balancete) {
        int funcoes = 0;
        for (const Row& linha : balancete.despesas)
            funcoes += linha.Text("GRUPO2") == "ORÇAMENTÁRIA" ? 1 : 0;
        return funcoes;
    };
    const BalanceteFinanceiroDoMes todos = Carrega(3, 1);
    EXPECT_EQ(Value(funcoes(todos)),
              Scalar("SELECT COUNT(DISTINCT T.FUNCAO) FROM TABFUNCAO T JOIN DESDIS D ON D.FUNCAO = T.FUNCAO"));
    const QStringList vinculo =
        Lines("SELECT FIRST 1 E.VINGRUPO || '|' || E.VINCODIGO FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
              "WHERE D.EMPRESA = 1 AND D.EXTRA = 'N' AND E.DATAE <= '2020-03-31' ORDER BY E.PKEMP")
            .first()
            .split('|');
    const BalanceteFinanceiroDoMes doVinculo = Carrega(3, 1, {vinculo[0], vinculo[1]});
    EXPECT_LT(funcoes(doVinculo), funcoes(todos));
    EXPECT_GT(funcoes(doVinculo), 0);
    EXPECT_EQ(Value(LinhaDe(doVinculo.receitas, "DESPESA ORCAM. DO EXERCICIO A PAGAR").Money("TOTAL")),
              Scalar("SELECT SUM(A.APAGAR) FROM CALCULA_APAGAR('2020-03-31') A JOIN DESDIS D ON D.FICHA = A.FICHA "
                     "JOIN DESPES E ON E.PKEMP = A.PKEMP WHERE D.EMPRESA = 1 AND D.EXTRA = 'N' AND E.VINGRUPO = :g "
                     "AND E.VINCODIGO = :c",
                     {{"g", vinculo[0]}, {"c", vinculo[1]}}));
}

TEST_F(BalanceteFinanceiroMensal, PrintsBothSectionsThroughTheMonthlyList) {
    class SemSelecao : public Selecionador {
        std::optional<Selecao> Seleciona(const QString&, const Contexto&) override { return {}; }
    } nenhuma;
    Escolhas escolhas = EscolhasDoMes(3, 1);
    escolhas.item = 0;
    Imprime(Dm(), escolhas, nenhuma);
    const report::Document& impresso = printed.Last();
    EXPECT_TRUE(::test::Prints(impresso, "R E C E I T A"));
    EXPECT_TRUE(::test::Prints(impresso, "D E S P E S A"));
    EXPECT_TRUE(::test::Prints(impresso, "Total ->"));
    const BalanceteFinanceiroDoMes marco = Carrega(3, 1);
    EXPECT_TRUE(::test::Prints(impresso, FormatMoney(annexes::test::Soma(marco.receitas, "TOTAL"))));
    // A line whose months before and this month differ prints each under its own heading.
    for (const Table* secao : {&marco.receitas, &marco.despesas}) {
        const auto linha = std::ranges::find_if(*secao, [](const Row& linha) {
            return !linha.Text("CODIGO").isEmpty() && linha.Money("ANTERIOR") != linha.Money("MES");
        });
        ASSERT_NE(linha, secao->end());
        EXPECT_THAT(::test::BodyLines(impresso),
                    testing::Contains(QStringList{linha->Text("CODIGO"), linha->Text("NOME"),
                                                  FormatMoney(linha->Money("ANTERIOR")),
                                                  FormatMoney(linha->Money("MES")), FormatMoney(linha->Money("TOTAL"))}
                                          .join(u'|')));
    }
}

} // namespace
} // namespace annexes
