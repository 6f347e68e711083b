// RREO annex 3 on the demo books: its months against the receipts read straight, the window over two years, and
// what happens when something goes wrong.
#include "fiscal_reports/rreo3/anexo3.h"

#include "core/dm.h"
#include "fiscal_reports/rreo3/lancamentos_da_rcl.h"
#include "platform/base/error.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rreo3 {
namespace {

using testing::HasSubstr;

// The receipts of a month whose sheet `Y` meets `condicao`, with the deduction receipts that reduce such a sheet,
// now written on `X`.
constexpr auto kDoMes = R"(
    SELECT COALESCE(SUM(V), 0) FROM (
        SELECT Z.VAREC AS V FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = Z.FICHA
        WHERE Y.EXTRA = 'N' AND %1 AND EXTRACT(MONTH FROM Z.DTLAN) = :mes
        UNION ALL
        SELECT Z.VAREC FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = Z.FICHA JOIN RECDIS X ON X.FICHA = Z.FICHADEDUZ
        WHERE Y.EXTRA = 'N' AND Y.CODRE LIKE '9%' AND Y.CODRE NOT LIKE '999%' AND Y.CODRE NOT LIKE '95%'
          AND Y.CODRE NOT LIKE '97%' AND %2 AND EXTRACT(MONTH FROM Z.DTLAN) = :mes))";

class Anexo3Test : public test::SmallBooksTest {
protected:
    bool Calcula(int mes = 12, bool comAnoAnterior = true, bool naoSalva = false) {
        TDM_RREO_ANEXO3 modulo(Dm(), Dm().Conexao(), comAnoAnterior ? Dm().ConexaoAnt() : nullptr,
                               {.mes = mes, .apaga = true}, progress);
        return modulo.CALCULA_ANEXO3(false, naoSalva);
    }

    Currency Linha(int codigo, const QString& coluna, int mes = 12) {
        return Scalar(QString("SELECT %1 FROM ANEXO_RREO_03 WHERE MES = :mes AND ANO = '2020' AND LAYOUT_STN = 'S' "
                              "AND CODIGO = :codigo")
                          .arg(coluna),
                      {{"mes", QString::number(mes)}, {"codigo", codigo}})
            .Money();
    }

    // `condicao` is written on Y; the deductions take it on X.
    Currency DoMes(db::Connection& livros, const QString& condicao, int mes) {
        QString deduzida = condicao;
        deduzida.replace("Y.", "X.");
        return livros.Scalar(QString(kDoMes).arg(condicao, deduzida), {{"mes", mes}}).Money();
    }

    QStringList Gravadas() {
        return Lines("SELECT MES, ANO, CODIGO, FILTRO, MES1, MES4, MES12, TOTAL, DOT_ATUAL FROM ANEXO_RREO_03 "
                     "ORDER BY 1, 2, 3, 4");
    }
};

TEST_F(Anexo3Test, DezembroConcordaComAsArrecadacoesDoMes) {
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE MES = '12' AND ANO = '2020'"), 34);

    struct Caso {
        int codigo;
        const char* condicao;
    };
    // ISS and ITR take the deductions of their own revenue, whatever the sub-item.
    const Caso casos[] = {
        {3, "Y.CODRE LIKE '1118.01.1%'"},  {4, "(Y.CODRE LIKE '1118.02.3%' OR Y.CODRE LIKE '1118.02.4%')"},
        {19, "Y.CODRE LIKE '1718.01.5%'"}, {20, "Y.CODRE LIKE '1718.06.1%'"},
        {21, "Y.CODRE LIKE '1728.01.3%'"}, {32, "Y.CODRE LIKE '171%' AND Y.COMPFR_STN = '3120'"}};
    for (const Caso& caso : casos) {
        Currency total;
        for (int mes = 1; mes <= 12; ++mes) {
            const Currency esperado = DoMes(Db(), caso.condicao, mes);
            EXPECT_EQ(Linha(caso.codigo, QString("MES%1").arg(mes)), esperado) << caso.codigo << " " << mes;
            total += esperado;
        }
        EXPECT_EQ(Linha(caso.codigo, "TOTAL"), total) << caso.codigo;
        EXPECT_NE(total, Currency()) << caso.codigo;
    }
    // The restitutions of IPTU, ITR and the ISS's addition reduce their lines.
    EXPECT_LT(Scalar("SELECT SUM(Z.VAREC) FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = Z.FICHA JOIN RECDIS X ON "
                     "X.FICHA = Z.FICHADEDUZ WHERE Y.CODRE LIKE '9118%' AND X.CODRE LIKE '1118.02.4%'")
                  .Money(),
              Currency());

    // The FUNDEB's deduction with its sign turned, forecast included.
    EXPECT_EQ(Linha(28, "TOTAL"), -Scalar("SELECT COALESCE(SUM(Z.VAREC), 0) FROM RECEIT Z JOIN RECDIS Y ON "
                                          "Y.FICHA = Z.FICHA WHERE Y.EXTRA = 'N' AND "
                                          "(Y.CODRE LIKE '95%' OR Y.CODRE LIKE '97%')")
                                       .Money());
    EXPECT_EQ(Linha(28, "DOT_ATUAL"),
              -Scalar("SELECT COALESCE(SUM(TOTOR), 0) + COALESCE((SELECT SUM(A.VALOR) FROM RECALP A JOIN RECDIS B "
                      "ON B.FICHA = A.FICHA WHERE B.EXTRA = 'N' AND (B.CODRE LIKE '95%' OR B.CODRE LIKE '97%')), 0) "
                      "FROM RECDIS Y WHERE Y.EXTRA = 'N' AND (Y.CODRE LIKE '95%' OR Y.CODRE LIKE '97%')")
                   .Money());

    // The sums, and every total the sum of its months.
    EXPECT_EQ(Linha(29, "MES7"), Linha(1, "MES7") - Linha(25, "MES7"));
    EXPECT_EQ(Linha(33, "TOTAL"), Linha(29, "TOTAL") - Linha(30, "TOTAL") - Linha(32, "TOTAL"));
    EXPECT_THAT(Lines("SELECT CODIGO FROM ANEXO_RREO_03 WHERE MES = '12' AND FILTRO <> 'MES' AND ABS(TOTAL - "
                      "(MES1 + MES2 + MES3 + MES4 + MES5 + MES6 + MES7 + MES8 + MES9 + MES10 + MES11 + MES12)) "
                      "> 0.001"),
                testing::IsEmpty());
    EXPECT_THAT(Lines("SELECT MES1, MES12 FROM ANEXO_RREO_03 WHERE MES = '12' AND FILTRO = 'MES'"),
                testing::ElementsAre("12020|122020"));
}

TEST_F(Anexo3Test, UmaSegundaCorridaDeixaAsMesmasLinhasEGuardaAsTransferenciasDigitadas) {
    Execute("INSERT INTO ANEXO_RREO_03 (MES, ANO, LAYOUT_STN, CODIGO, TIPO_RELATORIO, MES12) "
            "VALUES ('12', '2020', 'S', 1, 'TRANSF', 10)");
    ASSERT_TRUE(Calcula());
    const QStringList primeira = Gravadas();
    ASSERT_TRUE(Calcula());
    EXPECT_EQ(Gravadas(), primeira);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE TIPO_RELATORIO = 'TRANSF'"), 1);

    // Without saving nothing is deleted.
    const QStringList antes = Gravadas();
    ASSERT_TRUE(Calcula(12, true, true));
    EXPECT_EQ(Gravadas(), antes);
}

TEST_F(Anexo3Test, AbrilTomaOsMesesQueFaltamDosLivrosDoAnoAnterior) {
    ASSERT_TRUE(Calcula());
    ASSERT_TRUE(Calcula(4)) << messages.Shown().join('\n').toStdString();
    for (int coluna = 9; coluna <= 12; ++coluna)
        EXPECT_EQ(Linha(3, QString("MES%1").arg(coluna), 4), Linha(3, QString("MES%1").arg(coluna - 8)));
    db::Connection& de2019 = Db(2019);
    Currency total;
    for (int coluna = 1; coluna <= 8; ++coluna) {
        const Currency esperado = DoMes(de2019, "(Y.CODRE LIKE '1118.02.3%' OR Y.CODRE LIKE '1118.02.4%')", coluna + 4);
        EXPECT_EQ(Linha(4, QString("MES%1").arg(coluna), 4), esperado) << coluna;
        total += esperado;
    }
    EXPECT_NE(total, Currency());
    // The previous chart's individual amendments.
    EXPECT_EQ(Linha(30, "MES2", 4), DoMes(de2019, "Y.CODRE LIKE '1718.08%'", 6));
    EXPECT_NE(Linha(30, "MES2", 4), Currency());
    EXPECT_THAT(Lines("SELECT MES1, MES8, MES9, MES12 FROM ANEXO_RREO_03 WHERE MES = '4' AND FILTRO = 'MES'"),
                testing::ElementsAre("52019|122019|12020|42020"));
}

// The closed year on its own books has no amendment lines; its December meets the April of the open year, which
// reads the same months through the previous chart.
TEST_F(Anexo3Test, Em2019DezembroEncontraOAbrilDe2020) {
    db::Connection& de2019 = Db(2019);
    TDM_RREO_ANEXO3 modulo(Dm(), de2019, nullptr, {}, progress);
    ASSERT_EQ(modulo.Ano(), 2019);
    ASSERT_TRUE(modulo.CALCULA_ANEXO3(false, false)) << messages.Shown().join('\n').toStdString();
    const auto de2019Linha = [&](int codigo, const QString& coluna) {
        return de2019
            .Scalar(QString("SELECT %1 FROM ANEXO_RREO_03 WHERE MES = '12' AND ANO = '2019' AND CODIGO = :codigo")
                        .arg(coluna),
                    {{"codigo", codigo}})
            .Money();
    };
    EXPECT_EQ(de2019.Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE MES = '12' AND ANO = '2019'"), 30);
    EXPECT_EQ(de2019Linha(29, "TOTAL"), de2019Linha(1, "TOTAL") - de2019Linha(25, "TOTAL"));
    EXPECT_NE(de2019Linha(19, "TOTAL"), Currency());

    ASSERT_TRUE(Calcula(4));
    for (const int codigo : {3, 4, 16, 19, 20, 21, 28}) {
        for (int coluna = 1; coluna <= 8; ++coluna)
            EXPECT_EQ(Linha(codigo, QString("MES%1").arg(coluna), 4),
                      de2019Linha(codigo, QString("MES%1").arg(coluna + 4)))
                << codigo << " " << coluna;
    }
}

TEST_F(Anexo3Test, SemOAnoAnteriorTomaAsLinhasDigitadasOuParaSemApagarNada) {
    ASSERT_TRUE(Calcula(4));
    const QStringList antes = Gravadas();
    EXPECT_FALSE(Calcula(4, false));
    EXPECT_THAT(messages.Shown(MessageKind::Warning).join('\n').toStdString(),
                HasSubstr("A base de 2019, bem como os valores digitados não foram encontrados."));
    EXPECT_EQ(Gravadas(), antes);

    // Typed figures are taken as they stand: not turned on the FUNDEB's line, and 0 for a code without a row.
    Insert("ANEXO_RREO_03 (MES, ANO, LAYOUT_STN, CODIGO, TIPO_RELATORIO, FILTRO, MES5, MES12)",
           {{"12", "2019", "S", 28, "RECEITA", "SQL", 100.004, 7}, {"12", "2019", "S", 3, "RECEITA", "SQL", 5, 9}});
    ASSERT_TRUE(Calcula(4, false));
    EXPECT_EQ(Linha(28, "MES1", 4), 100_brl);
    EXPECT_EQ(Linha(28, "MES8", 4), 7_brl);
    EXPECT_EQ(Linha(3, "MES8", 4), 9_brl);
    EXPECT_EQ(Linha(4, "MES8", 4), Currency());
}

TEST_F(Anexo3Test, ImprimeOsMesesPelasLegendasGravadas) {
    TDM_RREO_ANEXO3 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.mes = 4, .divisor = 1000}, progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO3(true, false)) << messages.Shown().join('\n').toStdString();
    EXPECT_TRUE(test::Prints(printed.Last(), "DEMONSTRATIVO DA RECEITA CORRENTE LÍQUIDA"));
    // The period is the first and the last month's captions alone.
    EXPECT_TRUE(
        test::PageLines(printed.Last().pages.front(), report::Strip::Role::PageHeader).contains("MAI/2019 A ABR/2020"))
        << test::PageLines(printed.Last().pages.front(), report::Strip::Role::PageHeader).join('\n').toStdString();
    EXPECT_TRUE(test::Prints(printed.Last(), "R$ Milhares"));
    EXPECT_TRUE(test::Prints(printed.Last(), "DEZ/2019"));
    EXPECT_TRUE(test::Prints(printed.Last(), "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA PARA CÁLCULO DOS LIMITES"));
}

// The month's receipts of the current net revenue, listed one by one: the current revenues of line I with their
// deductions, and the FUNDEB's share as the books hold it.
TEST_F(Anexo3Test, OsLancamentosDaRclSomamAsLinhasDoMes) {
    ASSERT_TRUE(Calcula());
    const Table lancamentos = LancamentosDaRcl(Dm().Conexao(), 3);
    Currency soma;
    for (const ::Row& lancamento : lancamentos)
        soma += lancamento.Money("REALIZADA");
    EXPECT_GT(lancamentos.RowCount(), 10);
    EXPECT_EQ(soma, Linha(1, "MES3") - Linha(28, "MES3"));
    EXPECT_THROW(LancamentosDaRcl(Dm().Conexao(), 0), Error);
}

TEST_F(Anexo3Test, UmCancelamentoDeixaAsLinhasPlantadas) {
    const QStringList antes = Gravadas();
    progress.Cancel();
    EXPECT_FALSE(Calcula());
    EXPECT_EQ(Gravadas(), antes);
    EXPECT_THAT(messages.Shown(), testing::IsEmpty());
}

TEST_F(Anexo3Test, RecusaUmMesForaDe1a12EUmaGravacaoRecusadaGuardaOQueHavia) {
    EXPECT_FALSE(Calcula(13));
    EXPECT_THAT(messages.Shown(MessageKind::Warning).join('\n').toStdString(), HasSubstr("de 1 a 12"));

    ASSERT_TRUE(Calcula());
    const QStringList antes = Gravadas();
    Execute("CREATE EXCEPTION LINHA_RECUSADA 'Linha recusada'");
    Execute("CREATE TRIGGER RECUSA_LINHA FOR ANEXO_RREO_03 BEFORE INSERT AS BEGIN "
            "IF (NEW.CODIGO = 33) THEN EXCEPTION LINHA_RECUSADA; END");
    Dm().Conexao().Execute("UPDATE RECEIT SET VAREC = VAREC + 1");
    EXPECT_FALSE(Calcula());
    EXPECT_THAT(messages.Shown(MessageKind::Error).join('\n').toStdString(), HasSubstr("Linha recusada"));
    EXPECT_EQ(Gravadas(), antes);
}

} // namespace
} // namespace fiscal_reports::rreo3
