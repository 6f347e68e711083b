#include "annexes/previdencia/previdencia.h"

#include "demo/events.h"
#include "platform/base/error.h"
#include "platform/db/transaction.h"
#include "tests/support/bench_child.h"
#include "tests/support/suite.h"

namespace annexes {
namespace {

using test::Day;
using testing::ElementsAre;

constexpr std::array kFundos = {"ED_", "SA_", "FU_", "DE_"};

class AnexosPrevidenciarios : public test::SmallBooksTest {
protected:
    // The tables hold only the months that a test fills, not those that the books
    // bring typed.
    AnexosPrevidenciarios() {
        Execute("DELETE FROM TCEMT_ANX_VII");
        Execute("DELETE FROM TCEMT_ANX_VIII");
    }

    void Preenche(const QString& anexo, int ate, const QString& entidade = "1") {
        for (int mes = 1; mes <= ate; ++mes)
            MontaDadosAnexos(Dm(), anexo, entidade, QString::number(mes));
    }

    Currency Valor(const QString& tabela, int mes, const QString& fundo, int valor, int entidade = 1) {
        const Value v = Scalar(QString("SELECT %1VALOR%2 FROM %3 WHERE ENTIDADE = :e AND MES = :m AND "
                                       "ANO = '2020'")
                                   .arg(fundo)
                                   .arg(valor)
                                   .arg(tabela),
                               {{"e", entidade}, {"m", QString("%1").arg(mes, 2, 10, QChar(u'0'))}});
        return v.IsNull() ? Currency() : v.Money();
    }

    QStringList Tudo() {
        return Lines("SELECT * FROM TCEMT_ANX_VII ORDER BY ENTIDADE, ANO, MES") +
               Lines("SELECT * FROM TCEMT_ANX_VIII ORDER BY ENTIDADE, ANO, MES");
    }
};

TEST_F(AnexosPrevidenciarios, TheMonthsChainAndFollowTheBooks) {
    Preenche("VII", 3);
    Preenche("VIII", 3);
    EXPECT_EQ(messages.Shown().size(), 6u);
    EXPECT_EQ(messages.Shown().last(), "Preenchimento Automático da Entidade/Periodo: 1/3 Efetuado com "
                                       "Sucesso!");

    for (const char* tabela : {"TCEMT_ANX_VII", "TCEMT_ANX_VIII"}) {
        EXPECT_EQ(Scalar(QString("SELECT COUNT(*) FROM %1").arg(tabela)), 3);
        for (int mes = 1; mes <= 3; ++mes) {
            for (const char* fundo : kFundos) {
                EXPECT_EQ(Valor(tabela, mes, fundo, 4),
                          Valor(tabela, mes, fundo, 1) + Valor(tabela, mes, fundo, 2) - Valor(tabela, mes, fundo, 3));
                EXPECT_EQ(Valor(tabela, mes, fundo, 8),
                          Valor(tabela, mes, fundo, 5) + Valor(tabela, mes, fundo, 6) - Valor(tabela, mes, fundo, 7));
                if (mes > 1) {
                    EXPECT_EQ(Valor(tabela, mes, fundo, 5), Valor(tabela, mes - 1, fundo, 8));
                    EXPECT_EQ(Valor(tabela, mes, fundo, 1), Valor(tabela, mes - 1, fundo, 4)) << tabela << fundo;
                }
            }
        }
    }

    // Education is function 12 with an education source; the prefecture's
    // employees' INSS is configured under it.
    EXPECT_EQ(Valor("TCEMT_ANX_VIII", 3, "ED_", 2), Scalar(R"(
        SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP JOIN DESDIS D ON D.FICHA = E.FICHA
        WHERE D.EMPRESA = 1 AND E.CATEC STARTING WITH '3.1.90.13' AND D.FUNCAO = '12'
          AND D.FONTE_STN LIKE '_.111%' AND L.DATAE BETWEEN '2020-03-01' AND '2020-03-31')"));
    EXPECT_FALSE(Valor("TCEMT_ANX_VIII", 3, "ED_", 2).IsZero());
    EXPECT_FALSE(Valor("TCEMT_ANX_VII", 3, "DE_", 2).IsZero());
    EXPECT_EQ(Valor("TCEMT_ANX_VIII", 3, "ED_", 8), Scalar(R"(
        SELECT SUM(S.SALDO) FROM SALDO_EXTRA_DATA('2020-01-01', '2020-03-31') S
        JOIN TCEMT_ANX_VIII_CONFIG C ON C.FICHA = S.EXTRA AND C.EMPRESA = S.EMPRESA
        WHERE S.EMPRESA = 1 AND C.TIPO = 1)"));

    // Liquidations and payments of the month's first and last days are in it;
    // those of the day after are not.
    const auto marco = [&](int valor) { return Valor("TCEMT_ANX_VIII", 3, "ED_", valor); };
    const Currency liquidado = marco(2);
    const Currency pago = marco(3);
    demo::Books books(Db());
    const demo::FichaDespesa ficha =
        books.DespesaDeNumero(Scalar("SELECT FIRST 1 FICHA FROM DESDIS WHERE EMPRESA = 1 AND CATEC "
                                     "STARTING WITH '3.1.90.13' AND "
                                     "FUNCAO = '12' AND FONTE_STN LIKE '_.111%' ORDER BY FICHA")
                                  .Int());
    for (const QDate dia : {Day(1, 3), Day(31, 3), Day(1, 4)}) {
        const demo::Empenho empenho = Empenhar(books, {dia, ficha, 10_brl});
        Pagar(books, Liquidar(books, empenho, dia, 10_brl), {.data = dia});
    }
    Preenche("VIII", 3);
    EXPECT_EQ(marco(2), liquidado + 20_brl);
    EXPECT_EQ(marco(3), pago + 20_brl);
}

TEST_F(AnexosPrevidenciarios, FillingAgainAndCarryingForwardChangeNothing) {
    Preenche("VII", 4);
    Preenche("VIII", 4);
    const QStringList antes = Tudo();
    Preenche("VII", 4);
    MontaDadosAnexos(Dm(), "viii", "1", "02"); // anything but "VII" is annex VIII
    {
        db::Transaction transacao(Dm().Conexao());
        AtualizarSaldoAnterior_Atual(Dm().Conexao(), "VII", 1, "2020");
        AtualizarSaldoAnterior_Atual(Dm().Conexao(), "IX", 1, "2020");
        transacao.Commit();
    }
    EXPECT_EQ(Tudo(), antes);
}

TEST_F(AnexosPrevidenciarios, TheCarryForwardRestartsEachJanuaryFromItsOwnBalances) {
    Insert("TCEMT_ANX_VII (CODIGO, ENTIDADE, MES, ANO, ED_VALOR1, ED_VALOR2, "
           "ED_VALOR3, ED_VALOR5, ED_VALOR6)",
           {{0, 2, "01", "2021", 100, 10, 5, 7, 1},
            {0, 2, "03", "2021", 0, 20, 0, 0, 2},
            {0, 2, "02", "2022", 0, 1, 0, 0, 0}});
    db::Transaction transacao(Dm().Conexao());
    AtualizarSaldoAnterior_Atual(Dm().Conexao(), "VII", 2, "2021");
    AtualizarSaldoAnterior_Atual(Dm().Conexao(), "VII", 2, "2022");
    transacao.Commit();
    EXPECT_THAT(Lines("SELECT MES, ANO, ED_VALOR1, ED_VALOR4, ED_VALOR5, "
                      "ED_VALOR8 FROM TCEMT_ANX_VII "
                      "WHERE ENTIDADE = 2 ORDER BY ANO, MES"),
                ElementsAre("01|2021|100|105|7|8", "03|2021|105|125|8|10", "02|2022|0|1|0|0"));
}

TEST_F(AnexosPrevidenciarios, AFillIsWholeOrNothing) {
    Preenche("VIII", 1);
    const QStringList antes = Tudo();
    const QStringList mostradas = messages.Shown();

    Execute("ALTER TABLE TCEMT_ANX_VIII ADD CONSTRAINT SO_JANEIRO CHECK (MES = "
            "'01')");
    EXPECT_THROW(MontaDadosAnexos(Dm(), "VIII", "1", "2"), Error);
    EXPECT_THROW(MontaDadosAnexos(Dm(), "VIII", "1", "março"), Error);
    EXPECT_THROW(MontaDadosAnexos(Dm(), "VIII", "1'; --", "2"), Error);
    EXPECT_EQ(Tudo(), antes);
    EXPECT_EQ(messages.Shown(), mostradas);
}

// A fill with no registered entity to write writes nothing and does not claim success.
TEST_F(AnexosPrevidenciarios, AFillWithoutARegisteredEntityFillsNothingAndSaysSo) {
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"VII", "77", "Entidade 77 não cadastrada: nenhum valor foi preenchido."},
        {"VIII", "", "Nenhuma entidade cadastrada: nenhum valor foi preenchido."},
    };
    QStringList avisos;
    for (const auto& [anexo, entidade, aviso] : casos) {
        if (QString(entidade).isEmpty())
            Execute("DELETE FROM TABEMPRESA");
        EXPECT_FALSE(MontaDadosAnexos(Dm(), anexo, entidade, "3"));
        EXPECT_EQ(messages.Shown(), avisos << aviso);
    }
    EXPECT_TRUE(Tudo().isEmpty());
}

// sicom-bench fails a fill that wrote nothing, and succeeds for a registered entity.
TEST(BenchDaPrevidencia, AFillWithoutTheEntityFailsTheJob) {
    test::Suite suite(test::Books::Small);
    EXPECT_NE(test::RodaNoBench(suite, {"previdencia", "--entity", "77", "--month", "2"}).codigo, 0);
    const test::FimDoBench fim = test::RodaNoBench(suite, {"previdencia", "--entity", "1", "--month", "2"});
    EXPECT_EQ(fim.codigo, 0) << fim.saida.toStdString();
}

TEST_F(AnexosPrevidenciarios, EveryEntityIsFilledWhenNoneIsNamed) {
    MontaDadosAnexos(Dm(), "VII", "", "1");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCEMT_ANX_VII WHERE MES = '01'"), Scalar("SELECT COUNT(*) FROM TABEMPRESA"));
    // The health fund's contributions are under function 10.
    EXPECT_FALSE(Valor("TCEMT_ANX_VII", 1, "SA_", 2, 4).IsZero());
    EXPECT_FALSE(Valor("TCEMT_ANX_VII", 1, "FU_", 2, 5).IsZero());
}

} // namespace
} // namespace annexes
