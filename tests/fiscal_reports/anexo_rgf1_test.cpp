// RGF annex 1 on the demo books: its months against the liquidations read straight, the limits against annex 3's
// revenue, the selections against one another, the window over two years, the return path, and what happens when
// something goes wrong.
#include "core/dm.h"
#include "fiscal_reports/rgf1/anexo1.h"
#include "fiscal_reports/rreo3/anexo3.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rgf1 {
namespace {

using testing::HasSubstr;

// The liquidations of a month of the budget's own sheets whose commitment meets `condicao` (E is its element, as
// the court's chart has it), in the entities that `entidades` selects.
constexpr auto kLiquidadoNoMes = R"(
    SELECT COALESCE(SUM(A.VADEM), 0) FROM VIEWLIQ A
    JOIN DESPES B ON B.PKEMP = A.PKEMP JOIN DESDIS C ON C.FICHA = B.FICHA JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA
    WHERE C.EXTRA = 'N' AND (%1) AND (%2) AND EXTRACT(MONTH FROM A.DATAE) = :mes)";

// Committed in 2020 less liquidated in 2020, on the budget's own sheets.
constexpr auto kNaoLiquidado = R"(
    SELECT (SELECT COALESCE(SUM(B.VADEM), 0) FROM DESPES B JOIN DESDIS C ON C.FICHA = B.FICHA
            WHERE C.EXTRA = 'N' AND (%1) AND (%2) AND EXTRACT(YEAR FROM B.DATAE) = 2020)
         - (SELECT COALESCE(SUM(A.VADEM), 0) FROM VIEWLIQ A JOIN DESPES B ON B.PKEMP = A.PKEMP
            JOIN DESDIS C ON C.FICHA = B.FICHA
            WHERE C.EXTRA = 'N' AND (%1) AND (%2) AND EXTRACT(YEAR FROM A.DATAE) = 2020)
    FROM RDB$DATABASE)";

constexpr auto kSemCamaras = "C.EMPRESA NOT IN (SELECT EMPRESA FROM TABEMPRESA WHERE TIPO = 2)";

class AnexoRgf1Test : public test::SmallBooksTest {
protected:
    bool Calcula(OpcoesDoAnexo1 opcoes = {}, bool comAnoAnterior = true, bool naoSalva = false,
                 bool comImpressao = false) {
        TDM_RGF_ANEXO1 modulo(Dm(), Dm().Conexao(), comAnoAnterior ? Dm().ConexaoAnt() : nullptr, opcoes, progress);
        return modulo.CALCULA_ANEXO_RGF1(comImpressao, naoSalva);
    }

    bool CalculaAnexo3(int mes = 12) {
        rreo3::TDM_RREO_ANEXO3 anexo3(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.mes = mes, .apaga = true}, progress);
        return anexo3.CALCULA_ANEXO3(false, false);
    }

    Currency Linha(int codigo, const QString& coluna, const QString& selecao = "TIPO_ENTIDADE = 'E'", int mes = 12) {
        return Scalar(QString("SELECT %1 FROM ANEXO_RGF_01 WHERE MES = :mes AND ANO = '2020' AND LAYOUT_STN = 'S' "
                              "AND CODIGO = :codigo AND %2")
                          .arg(coluna, selecao),
                      {{"mes", QString::number(mes)}, {"codigo", codigo}})
            .Money();
    }

    Currency Anexo3(int codigo, const QString& coluna) {
        return Scalar(QString("SELECT %1 FROM ANEXO_RREO_03 WHERE MES = '12' AND ANO = '2020' AND LAYOUT_STN = 'S' "
                              "AND CODIGO = :codigo")
                          .arg(coluna),
                      {{"codigo", codigo}})
            .Money();
    }

    Currency LiquidadoNoMes(db::Connection& livros, const QString& condicao, int mes,
                            const QString& entidades = kSemCamaras) {
        return livros.Scalar(QString(kLiquidadoNoMes).arg(condicao, entidades), {{"mes", mes}}).Money();
    }

    QStringList Gravadas() {
        return Lines("SELECT MES, ANO, TIPO_ENTIDADE, ENTIDADE, CODIGO, FILTRO, MES1, MES5, MES12, TOTAL, RNPROC, "
                     "VALOR, PERC1 FROM ANEXO_RGF_01 ORDER BY 1, 2, 3, 4, 5");
    }
};

// The elements of the lines whose months are checked below; E is the commitment's element.
struct Caso {
    int codigo;
    const char* condicao;
};
constexpr Caso kCasos[] = {
    {5, "COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.90.05.01%' OR COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.90.05.04%'"},
    {7, "COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.90.01%'"},
    {10, "COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.3.__.34%'"},
    {12, "COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.__.94%'"},
    {13, "COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.__.91%'"},
    // Only what was assessed before the twelve months counts as an earlier exercise's.
    {14, "COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.__.92%' AND B.DT_APURACAO < '2020-01-01'"},
    // Pay, the allowances, benefits and assessed expenses that the pay line lists, and the chamber's payroll.
    {3, "COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.90.11%' OR COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.90.16%' OR "
        "COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.90.91.01%' OR COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.90.94.01%' "
        "OR COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.90.92.11%'"},
};

TEST_F(AnexoRgf1Test, DezembroConcordaComAsLiquidacoesEComOAnexo3) {
    // The demo's personnel elements, which the pay line's conditions above cover.
    EXPECT_THAT(Lines("SELECT DISTINCT SUBSTRING(CATEC FROM 1 FOR 12) FROM DESPES WHERE CATEC LIKE '3.1%' ORDER BY 1"),
                testing::ElementsAre("3.1.90.01.01", "3.1.90.03.01", "3.1.90.05.01", "3.1.90.05.04", "3.1.90.11.01",
                                     "3.1.90.13.02", "3.1.90.16.01", "3.1.90.91.01", "3.1.90.92.11", "3.1.90.94.01",
                                     "3.1.91.13.03"));
    // Annex 3 first, so that the revenue is the books' and not the rows planted for the general balance.
    ASSERT_TRUE(CalculaAnexo3());
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE MES = '12' AND ANO = '2020'"), 25);

    for (const Caso& caso : kCasos) {
        Currency total;
        for (int mes = 1; mes <= 12; ++mes) {
            const Currency esperado = LiquidadoNoMes(Db(), caso.condicao, mes);
            EXPECT_EQ(Linha(caso.codigo, QString("MES%1").arg(mes)), esperado) << caso.codigo << " " << mes;
            total += esperado;
        }
        EXPECT_EQ(Linha(caso.codigo, "TOTAL"), total) << caso.codigo;
        EXPECT_NE(total, Currency()) << caso.codigo;
        EXPECT_EQ(Linha(caso.codigo, "RNPROC"), Scalar(QString(kNaoLiquidado).arg(caso.condicao, kSemCamaras)).Money())
            << caso.codigo;
    }
    EXPECT_NE(Linha(3, "RNPROC"), Currency());
    // The chamber's allowances are not the executive's.
    EXPECT_NE(LiquidadoNoMes(Db(), kCasos[0].condicao, 6, "C.EMPRESA = 2"), Currency());

    // The sums, and the limits on annex 3's revenue less the amendments that annex 3 reads too.
    EXPECT_EQ(Linha(16, "TOTAL"), Linha(1, "TOTAL") - Linha(11, "TOTAL"));
    EXPECT_EQ(Linha(16, "RNPROC"), Linha(1, "RNPROC") - Linha(11, "RNPROC"));
    EXPECT_EQ(Linha(2, "MES7"), Linha(3, "MES7") + Linha(4, "MES7") + Linha(5, "MES7"));
    EXPECT_EQ(Linha(17, "VALOR"), Anexo3(29, "TOTAL"));
    EXPECT_EQ(Linha(18, "VALOR"), Anexo3(30, "TOTAL"));
    EXPECT_EQ(Linha(19, "VALOR"), Anexo3(32, "TOTAL"));
    EXPECT_EQ(Linha(20, "VALOR"), Anexo3(33, "TOTAL"));
    EXPECT_NE(Linha(19, "VALOR"), Currency());
    const Currency dtp = Linha(16, "TOTAL") + Linha(16, "RNPROC");
    EXPECT_EQ(Linha(21, "VALOR"), dtp);
    EXPECT_EQ(Linha(21, "PERC1"), Currency::FromDouble(dtp.ToDouble() / Linha(20, "VALOR").ToDouble() * 100).Rounded());
    EXPECT_EQ(Linha(22, "VALOR"), Linha(20, "VALOR").MulDiv(54, 100).Rounded());
    EXPECT_EQ(Linha(23, "VALOR"), Linha(22, "VALOR").MulDiv(95, 100).Rounded());
    EXPECT_EQ(Linha(24, "VALOR"), Linha(22, "VALOR").MulDiv(90, 100).Rounded());
    EXPECT_THAT(Lines("SELECT CODIGO, PERC1 FROM ANEXO_RGF_01 WHERE CODIGO >= 22 ORDER BY 1"),
                testing::ElementsAre("22|54", "23|51,3", "24|48,6"));
    EXPECT_THAT(Lines("SELECT CODIGO FROM ANEXO_RGF_01 WHERE CODIGO BETWEEN 17 AND 20 AND PERC1 IS NOT NULL"),
                testing::IsEmpty());
    EXPECT_THAT(Lines("SELECT CODIGO FROM ANEXO_RGF_01 WHERE MES = '12' AND FILTRO <> 'MES' AND ABS(TOTAL - "
                      "(MES1 + MES2 + MES3 + MES4 + MES5 + MES6 + MES7 + MES8 + MES9 + MES10 + MES11 + MES12)) "
                      "> 0.001"),
                testing::IsEmpty());
    EXPECT_THAT(Lines("SELECT MES1, MES12, TIPO_RELATORIO FROM ANEXO_RGF_01 WHERE FILTRO = 'MES'"),
                testing::ElementsAre("12020|122020|DESPESA"));
}

TEST_F(AnexoRgf1Test, OConsolidadoEOSomaDasEntidadesEOExecutivoODasQueNaoSaoCamaras) {
    ASSERT_TRUE(CalculaAnexo3());
    for (const char* selecao : {"E", "L", "C"})
        ASSERT_TRUE(Calcula({.tipoEntidade = selecao})) << selecao;
    const QStringList entidades = Lines("SELECT EMPRESA FROM TABEMPRESA ORDER BY 1");
    ASSERT_GE(entidades.size(), 3);
    for (const QString& entidade : entidades)
        ASSERT_TRUE(Calcula({.tipoEntidade = "UG", .entidade = entidade.rightJustified(4, u'0')})) << entidade;

    // Each expense line and column: C = E + L = the sum of the entities, E = that of the entities but chambers.
    const QStringList colunas{"MES1", "MES2", "MES3",  "MES4",  "MES5",  "MES6",  "MES7",
                              "MES8", "MES9", "MES10", "MES11", "MES12", "TOTAL", "RNPROC"};
    for (int codigo = 1; codigo <= 16; ++codigo) {
        for (const QString& coluna : colunas) {
            const Currency consolidado = Linha(codigo, coluna, "TIPO_ENTIDADE = 'C'");
            const Currency executivo = Linha(codigo, coluna, "TIPO_ENTIDADE = 'E'");
            EXPECT_EQ(consolidado, executivo + Linha(codigo, coluna, "TIPO_ENTIDADE = 'L'")) << codigo << coluna;
            EXPECT_EQ(consolidado, Scalar(QString("SELECT COALESCE(SUM(%1), 0) FROM ANEXO_RGF_01 WHERE MES = '12' AND "
                                                  "TIPO_ENTIDADE = 'UG' AND CODIGO = :codigo")
                                              .arg(coluna),
                                          {{"codigo", codigo}})
                                       .Money())
                << codigo << coluna;
            EXPECT_EQ(executivo, Scalar(QString("SELECT COALESCE(SUM(%1), 0) FROM ANEXO_RGF_01 R WHERE MES = '12' AND "
                                                "TIPO_ENTIDADE = 'UG' AND CODIGO = :codigo AND CAST(ENTIDADE AS "
                                                "INTEGER) NOT IN (SELECT EMPRESA FROM TABEMPRESA WHERE TIPO = 2)")
                                            .arg(coluna),
                                        {{"codigo", codigo}})
                                     .Money())
                << codigo << coluna;
        }
    }
    EXPECT_NE(Linha(3, "TOTAL", "TIPO_ENTIDADE = 'L'"), Currency());
    // One entity is stored by the last three digits of its code, which the column holds.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE TIPO_ENTIDADE = 'UG' AND ENTIDADE = '002'"), 25);
    // The limits of each selection.
    EXPECT_THAT(Lines("SELECT TIPO_ENTIDADE, ENTIDADE, PERC1 FROM ANEXO_RGF_01 WHERE CODIGO = 22 AND "
                      "(TIPO_ENTIDADE <> 'UG' OR ENTIDADE IN ('001', '002')) ORDER BY 1, 2"),
                testing::ElementsAre("C|null|60", "E|null|54", "L|null|6", "UG|001|54", "UG|002|6"));
}

TEST_F(AnexoRgf1Test, UmaSegundaCorridaDeixaAsMesmasLinhasEUmaQueFalhaGuardaAsQueHavia) {
    ASSERT_TRUE(CalculaAnexo3());
    ASSERT_TRUE(Calcula());
    const QStringList primeira = Gravadas();
    ASSERT_TRUE(Calcula({.apaga = true}));
    EXPECT_EQ(Gravadas(), primeira);
    ASSERT_TRUE(Calcula());
    EXPECT_EQ(Gravadas(), primeira);

    // Without saving nothing changes; a refused row undoes the whole save.
    Dm().Conexao().Execute("UPDATE LIQUIDACAO SET VADEM = VADEM + 1", {});
    ASSERT_TRUE(Calcula({.apaga = true}, true, true));
    EXPECT_EQ(Gravadas(), primeira);
    Execute("CREATE EXCEPTION LINHA_RECUSADA 'Linha recusada'");
    Execute("CREATE TRIGGER RECUSA_LINHA FOR ANEXO_RGF_01 BEFORE INSERT AS BEGIN "
            "IF (NEW.CODIGO = 24) THEN EXCEPTION LINHA_RECUSADA; END");
    EXPECT_FALSE(Calcula({.apaga = true}));
    EXPECT_THAT(messages.Shown(MessageKind::Error).join('\n').toStdString(), HasSubstr("Linha recusada"));
    EXPECT_EQ(Gravadas(), primeira);
}

} // namespace
} // namespace fiscal_reports::rgf1
