// RGF annex 1 on the demo books: its months against the liquidations read straight, the limits against annex 3's
// revenue, the selections against one another, the window over two years, the return path, and what happens when
// something goes wrong.
#include "core/dm.h"
#include "demo/events.h"
#include "fiscal_reports/rgf1/anexo1.h"
#include "fiscal_reports/rgf1/trajetoria.h"
#include "fiscal_reports/rreo3/anexo3.h"
#include "tests/support/suite.h"

#include <cmath>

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
    // The percentage in cents from the amounts' cents, rounded once.
    const long double razao = static_cast<long double>(dtp.ToScaled(2)) * 10'000 / Linha(20, "VALOR").ToScaled(2);
    EXPECT_EQ(Linha(21, "PERC1"), Currency::FromCents(std::llroundl(razao)));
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

TEST_F(AnexoRgf1Test, AbrilTomaOsMesesQueFaltamDosLivrosDoAnoAnterior) {
    db::Connection& de2019 = Db(2019);
    // Amendments received on 30 April and 1 May of both years, each side of the edge between the two years' months.
    const auto recebeNaBeirada = [](db::Connection& livros, const char* emendas, int ano) {
        const std::vector<int> lancamentos =
            livros.Load(QString("SELECT FIRST 2 Z.NLANC FROM RECEIT Z JOIN RECDIS R ON R.FICHA = Z.FICHA "
                                "WHERE %1 AND Z.VAREC > 0 ORDER BY Z.NLANC")
                            .arg(emendas),
                        {}, [](const db::Row& row) { return row.Int("NLANC"); });
        ASSERT_EQ(lancamentos.size(), 2u) << ano;
        for (const size_t i : {0u, 1u})
            livros.Execute(
                db::Sql("UPDATE RECEIT SET DTLAN = :dia WHERE NLANC = :nlanc",
                        {{"dia", QDate(ano, 4, 30).addDays(static_cast<int>(i))}, {"nlanc", lancamentos[i]}}));
    };
    recebeNaBeirada(Db(), "R.CODRE LIKE '171%' AND R.COMPFR_STN = '3110'", 2020);
    recebeNaBeirada(de2019, "R.CODRE LIKE '1718.08%'", 2019);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(CalculaAnexo3());
    ASSERT_TRUE(Calcula());
    ASSERT_TRUE(Calcula({.mes = 4})) << messages.Shown().join('\n').toStdString();
    for (const Caso& caso : kCasos) {
        for (int coluna = 9; coluna <= 12; ++coluna)
            EXPECT_EQ(Linha(caso.codigo, QString("MES%1").arg(coluna), "TIPO_ENTIDADE = 'E'", 4),
                      Linha(caso.codigo, QString("MES%1").arg(coluna - 8)))
                << caso.codigo << " " << coluna;
    }
    // The previous chart's lines: the benefits with their 98 and 99, the earlier exercises' expenses assessed before
    // May 2019.
    const Caso anteriores[] = {
        {5, "COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.90.05.01%' OR COALESCE(B.CATEC_STN, B.CATEC) LIKE "
            "'3.1.90.05.04%' OR COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.90.05.99%'"},
        {14, "COALESCE(B.CATEC_STN, B.CATEC) LIKE '3.1.__.92%' AND B.DT_APURACAO < '2019-05-01'"},
        kCasos[2], // the outsourced labour, alike in both charts
    };
    for (const Caso& caso : anteriores) {
        Currency total;
        for (int coluna = 1; coluna <= 8; ++coluna) {
            const Currency esperado = LiquidadoNoMes(de2019, caso.condicao, coluna + 4);
            EXPECT_EQ(Linha(caso.codigo, QString("MES%1").arg(coluna), "TIPO_ENTIDADE = 'E'", 4), esperado)
                << caso.codigo << " " << coluna;
            total += esperado;
        }
        EXPECT_NE(total, Currency()) << caso.codigo;
    }
    // The restos of April are those carried from 2019 on the extra-budget sheets.
    EXPECT_EQ(Linha(3, "RNPROC", "TIPO_ENTIDADE = 'E'", 4), Scalar(QString(kNaoLiquidado)
                                                                       .arg(kCasos[6].condicao, kSemCamaras)
                                                                       .replace("2020", "2019")
                                                                       .replace("C.EXTRA = 'N'", "C.EXTRA = 'S'"))
                                                                .Money());
    // The individual amendments: January to April of 2020 by their compensation code, May to December of 2019 by
    // the old revenue code.
    const auto emendas = [](db::Connection& livros, const QString& condicao) {
        return livros
            .Scalar("SELECT COALESCE(SUM(Z.VAREC), 0) FROM RECEIT Z JOIN RECDIS R ON R.FICHA = Z.FICHA LEFT JOIN "
                    "RECDIS T ON T.FICHA = Z.FICHADEDUZ WHERE " +
                        condicao,
                    {})
            .Money();
    };
    const Currency individuais =
        emendas(Db(), "R.CODRE LIKE '171%' AND R.COMPFR_STN = '3110' AND EXTRACT(MONTH FROM Z.DTLAN) <= 4") +
        emendas(de2019, "R.CODRE LIKE '1718.08%' AND EXTRACT(MONTH FROM Z.DTLAN) >= 5");
    EXPECT_EQ(Linha(18, "VALOR", "TIPO_ENTIDADE = 'E'", 4), individuais);
    EXPECT_GT(individuais, 25'000_brl);
    EXPECT_THAT(Lines("SELECT MES1, MES8, MES9, MES12 FROM ANEXO_RGF_01 WHERE MES = '4' AND FILTRO = 'MES'"),
                testing::ElementsAre("52019|122019|12020|42020"));
}

// The amendments come off the revenue from the monthly revenue that annex 3, computed first in the same run, read:
// a receipt counts by its own sheet or by the sheet that it reduces, and only when dated in the exercise.
TEST_F(AnexoRgf1Test, AsEmendasContamAFichaReduzidaESoOAnoDoExercicio) {
    const QString individuais = "R.CODRE LIKE '171%' AND R.COMPFR_STN = '3110'";
    const QString deBancada = "R.CODRE LIKE '171%' AND R.COMPFR_STN = '3120'";
    const auto primeiro = [&](const QString& condicao) {
        return Scalar("SELECT FIRST 1 Z.NLANC FROM RECEIT Z JOIN RECDIS R ON R.FICHA = Z.FICHA WHERE " + condicao +
                      " AND Z.VAREC > 0 ORDER BY Z.NLANC")
            .Int();
    };
    // An individual amendment received on the year before's last day, and another revenue's receipt that reduces a
    // bench amendment's sheet.
    Execute("UPDATE RECEIT SET DTLAN = '2019-12-31' WHERE NLANC = :nlanc", {{"nlanc", primeiro(individuais)}});
    const int reduz = primeiro("R.CODRE NOT LIKE '171%' AND Z.FICHADEDUZ IS NULL");
    Execute("UPDATE RECEIT SET FICHADEDUZ = (SELECT FIRST 1 R.FICHA FROM RECDIS R WHERE " + deBancada +
                " ORDER BY R.FICHA) WHERE NLANC = :nlanc",
            {{"nlanc", reduz}});
    Execute("DELETE FROM ANEXO_RREO_03 WHERE MES = '12'");
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();

    const auto recebido = [&](const QString& condicao) {
        return Scalar("SELECT COALESCE(SUM(Z.VAREC), 0) FROM RECEIT Z JOIN RECDIS R ON R.FICHA = Z.FICHA LEFT JOIN "
                      "RECDIS T ON T.FICHA = Z.FICHADEDUZ WHERE EXTRACT(YEAR FROM Z.DTLAN) = 2020 AND (" +
                      condicao + ")")
            .Money();
    };
    const auto naReduzida = [](QString condicao) { return condicao.replace("R.", "T."); };
    EXPECT_EQ(Linha(18, "VALOR"), recebido(individuais + " OR " + naReduzida(individuais)));
    EXPECT_EQ(Linha(19, "VALOR"), recebido(deBancada + " OR " + naReduzida(deBancada)));
    EXPECT_EQ(Linha(19, "VALOR") - recebido(deBancada),
              Scalar("SELECT VAREC FROM RECEIT WHERE NLANC = :nlanc", {{"nlanc", reduz}}).Money());
    EXPECT_GT(Linha(18, "VALOR"), Currency());
    EXPECT_EQ(Linha(17, "VALOR"), Anexo3(29, "TOTAL"));
}

TEST_F(AnexoRgf1Test, SemOAnoAnteriorTomaAsLinhasDigitadasOuParaSemApagarNada) {
    ASSERT_TRUE(CalculaAnexo3(4));
    ASSERT_TRUE(Calcula({.mes = 4}));
    const QStringList antes = Gravadas();
    EXPECT_FALSE(Calcula({.mes = 4}, false));
    EXPECT_THAT(messages.Shown(MessageKind::Warning).join('\n').toStdString(),
                HasSubstr("A base de 2019, bem como os valores digitados não foram encontrados."));
    EXPECT_EQ(Gravadas(), antes);

    // Typed figures of the selection's 2019 rows: the months of May to December, and the amendments on line 18.
    Insert("ANEXO_RGF_01 (MES, ANO, LAYOUT_STN, TIPO_ENTIDADE, CODIGO, TIPO_RELATORIO, FILTRO, MES5, MES12)",
           {{"12", "2019", "S", "E", 3, "DESPESA", "SQL", 100.004, 7},
            {"12", "2019", "S", "E", 18, "RCL", "SOMA", 1'000, 500},
            {"12", "2019", "S", "L", 3, "DESPESA", "SQL", 999, 999}});
    ASSERT_TRUE(Calcula({.mes = 4}, false));
    EXPECT_EQ(Linha(3, "MES1", "TIPO_ENTIDADE = 'E'", 4), 100_brl);
    EXPECT_EQ(Linha(3, "MES8", "TIPO_ENTIDADE = 'E'", 4), 7_brl);
    EXPECT_EQ(Linha(5, "MES8", "TIPO_ENTIDADE = 'E'", 4), Currency());
    EXPECT_EQ(Linha(18, "VALOR", "TIPO_ENTIDADE = 'E'", 4),
              Scalar("SELECT COALESCE(SUM(Z.VAREC), 0) FROM RECEIT Z JOIN RECDIS R ON R.FICHA = Z.FICHA WHERE "
                     "R.CODRE LIKE '171%' AND R.COMPFR_STN = '3110' AND EXTRACT(MONTH FROM Z.DTLAN) <= 4")
                      .Money() +
                  1'500_brl);
}

TEST_F(AnexoRgf1Test, ACamaraTomaAReceitaQueDigitouEOLimiteDoLegislativo) {
    Execute("UPDATE CADCLI SET EMPRESA = 2");
    Execute("DELETE FROM ANEXO_RREO_03");
    EXPECT_FALSE(Calcula());
    EXPECT_THAT(messages.Shown(MessageKind::Warning).join('\n').toStdString(),
                HasSubstr("Não Foram encontrados os valores digitados da RCL para a Camara."));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01"), 0);

    Insert("ANEXO_RREO_03 (MES, ANO, LAYOUT_STN, CODIGO, TIPO_RELATORIO, FILTRO, MES8, MES12)",
           {{"12", "2020", "S", 1, "RECEITA", "SQL", 800'000, 1'000'000},
            {"12", "2020", "S", 1, "TRANSF", "SQL", 1'000, 2'000},
            {"12", "2020", "S", 1, "TRANSF_BANCADA", "SQL", 300, 0}});
    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    // The month's typed revenue, less the typed amendments of January to December.
    EXPECT_EQ(Linha(17, "VALOR"), 1'000'000_brl);
    EXPECT_EQ(Linha(18, "VALOR"), 3'000_brl);
    EXPECT_EQ(Linha(19, "VALOR"), 300_brl);
    EXPECT_EQ(Linha(20, "VALOR"), 996'700_brl);
    EXPECT_EQ(Linha(22, "VALOR"), 59'802_brl);
    EXPECT_EQ(Linha(23, "PERC1"), 5.7_brl);
    // Only the chambers' expense.
    EXPECT_EQ(Linha(5, "TOTAL"), Scalar(QString("SELECT COALESCE(SUM(A.VADEM), 0) FROM VIEWLIQ A JOIN DESPES B ON "
                                                "B.PKEMP = A.PKEMP JOIN DESDIS C ON C.FICHA = B.FICHA WHERE "
                                                "C.EXTRA = 'N' AND C.EMPRESA = 2 AND (%1)")
                                            .arg(kCasos[0].condicao))
                                     .Money());
    EXPECT_NE(Linha(5, "TOTAL"), Currency());
    // Annex 3 is not computed for a chamber.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03"), 3);
}

TEST_F(AnexoRgf1Test, ACorridaQueNaoSeCompletaNaoGravaNada) {
    const QStringList antes = Gravadas();
    EXPECT_FALSE(Calcula({.mes = 0}));
    EXPECT_THAT(messages.Shown(MessageKind::Warning).join('\n').toStdString(), HasSubstr("de 1 a 12"));
    progress.Cancel();
    EXPECT_FALSE(Calcula());
    EXPECT_EQ(Gravadas(), antes);
}

// The executive over the limit on a revenue typed small, period after period: the excess found in April, the
// percentage at the first deadline in August and at the second in December.
TEST_F(AnexoRgf1Test, ATrajetoriaSegueOExcessoPorTresQuadrimestres) {
    Execute("DELETE FROM ANEXO_RREO_03");
    const auto planta = [&](int mes, double rcl) {
        Insert("ANEXO_RREO_03 (MES, ANO, LAYOUT_STN, CODIGO, TIPO_RELATORIO, FILTRO, TOTAL)",
               {{QString::number(mes), "2020", "S", 29, "RECEITA", "SOMA", rcl}});
    };
    const auto percentual = [&](int mes) { return Linha(21, "PERC1", "TIPO_ENTIDADE = 'E'", mes); };
    // "57,35%", as stored rows hold a percentage.
    const auto texto = [](Currency valor) {
        QString numero = QString::number(valor.ToDouble(), 'f', 2);
        while (numero.contains(u'.') && (numero.endsWith(u'0') || numero.endsWith(u'.')))
            numero.chop(1);
        return numero.replace(u'.', u',') + "%";
    };
    const auto trajetoria = [&] {
        return Lines("SELECT QUAD, ANO, ENTIDADE, PRAZO, DTP_M, DTP_E, EXED, RM, DTP_L, DTP_2, RR, DTP_3, PIB, "
                     "SEMESTRAL FROM ANEXO_RGF_01_TRAJETORIA");
    };

    planta(4, 28'000'000);
    ASSERT_TRUE(Calcula({.mes = 4}, true, false, true)) << messages.Shown().join('\n').toStdString();
    const Currency abril = percentual(4);
    ASSERT_GT(abril, 54_brl);
    const Currency excesso = abril - 54_brl;
    const Currency terco = excesso.MulDiv(1, 3);
    EXPECT_THAT(trajetoria(), testing::ElementsAre(QString("1|2020|E|22020/32020|54%|%1|%2|%3|%4|null|null|null|N|N")
                                                       .arg(texto(abril), texto(excesso.Rounded()),
                                                            texto(terco.Rounded()), texto((abril - terco).Rounded()))));
    EXPECT_TRUE(test::Prints(printed.Last(), "TRAJETÓRIA DE RETORNO AO LIMITE DA DESPESA TOTAL COM PESSOAL"));
    EXPECT_TRUE(test::Prints(printed.Last(), "1º Quadrimestre"));
    // Its percentages stand at the right of their columns, as the annex's amounts do.
    const auto alinhamento = [&](const QString& texto) {
        for (const report::Page& pagina : printed.Last().pages)
            for (const report::Strip& faixa : pagina.strips)
                for (const report::Box& celula : faixa.boxes)
                    if (celula.text == texto)
                        return celula.alignment;
        ADD_FAILURE() << "não impresso: " << texto.toStdString();
        return report::Alignment::Justify;
    };
    EXPECT_EQ(alinhamento(texto(abril)), report::Alignment::Right);
    EXPECT_EQ(alinhamento(texto(excesso.Rounded())), report::Alignment::Right);

    planta(8, 29'500'000);
    ASSERT_TRUE(Calcula({.mes = 8}, true, false, true));
    const Currency agosto = percentual(8);
    QStringList depoisDeAgosto = trajetoria();
    ASSERT_EQ(depoisDeAgosto.size(), 1);
    EXPECT_TRUE(depoisDeAgosto.front().endsWith(
        QString("|%1|%2|null|N|N").arg(texto(agosto), texto((agosto - 54_brl).Rounded()))))
        << depoisDeAgosto.front().toStdString();
    EXPECT_TRUE(test::Prints(printed.Last(), "Redutor Mínimo de"));

    planta(12, 100'000'000);
    ASSERT_TRUE(Calcula({.mes = 12}, true, false, true));
    const Currency dezembro = percentual(12);
    ASSERT_LT(dezembro, 54_brl);
    const QStringList depoisDeDezembro = trajetoria();
    ASSERT_EQ(depoisDeDezembro.size(), 1);
    EXPECT_TRUE(depoisDeDezembro.front().endsWith(QString("|%1|N|N").arg(texto(dezembro))))
        << depoisDeDezembro.front().toStdString();
    EXPECT_TRUE(test::Prints(printed.Last(), "Redutor Residual"));

    // April printed again below the limit leaves December's excess alone.
    Execute("DELETE FROM ANEXO_RGF_01_TRAJETORIA");
    Insert("ANEXO_RGF_01_TRAJETORIA (QUAD, ANO, ENTIDADE, PRAZO, DTP_M, DTP_E, EXED, RM, DTP_L, PIB, LAYOUT_STN, "
           "SEMESTRAL)",
           {{3, 2020, "E", "12021/22021", "54%", "60%", "6%", "2%", "58%", "N", "S", "N"}});
    const QStringList deDezembro = trajetoria();
    Execute("UPDATE ANEXO_RREO_03 SET TOTAL = 100000000 WHERE MES = '4'");
    ASSERT_TRUE(Calcula({.mes = 4}, true, false, true));
    EXPECT_LT(percentual(4), 54_brl);
    EXPECT_EQ(trajetoria(), deDezembro);
}

// The closed year on its own books, with the 2019 layout of the revenue section; its December meets the April of
// the open year, which reads the same months through the previous chart.
TEST_F(AnexoRgf1Test, Em2019DezembroEncontraOAbrilDe2020) {
    db::Connection& de2019 = Db(2019);
    rreo3::TDM_RREO_ANEXO3 anexo3(Dm(), de2019, nullptr, {}, progress);
    ASSERT_TRUE(anexo3.CALCULA_ANEXO3(false, false));
    TDM_RGF_ANEXO1 modulo(Dm(), de2019, nullptr, {}, progress);
    ASSERT_EQ(modulo.Ano(), 2019);
    ASSERT_TRUE(modulo.CALCULA_ANEXO_RGF1(false, false)) << messages.Shown().join('\n').toStdString();
    const auto de2019Linha = [&](int codigo, const QString& coluna) {
        return de2019
            .Scalar(QString("SELECT %1 FROM ANEXO_RGF_01 WHERE MES = '12' AND ANO = '2019' AND CODIGO = :codigo")
                        .arg(coluna),
                    {{"codigo", codigo}})
            .Money();
    };
    EXPECT_EQ(de2019.Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE MES = '12' AND ANO = '2019'"), 24);
    // 2019's revenue section: the RCL less the individual amendments of the old code, the limits on that.
    EXPECT_EQ(de2019Linha(18, "VALOR"), 37'500_brl);
    EXPECT_EQ(de2019Linha(19, "VALOR"), de2019Linha(17, "VALOR") - 37'500_brl);
    EXPECT_EQ(de2019Linha(20, "VALOR"), de2019Linha(16, "TOTAL") + de2019Linha(16, "RNPROC"));
    EXPECT_EQ(de2019Linha(21, "VALOR"), de2019Linha(19, "VALOR").MulDiv(54, 100).Rounded());

    ASSERT_TRUE(Calcula({.mes = 4}));
    for (const int codigo : {3, 7, 8, 10, 12, 13}) {
        for (int coluna = 1; coluna <= 8; ++coluna)
            EXPECT_EQ(Linha(codigo, QString("MES%1").arg(coluna), "TIPO_ENTIDADE = 'E'", 4),
                      de2019Linha(codigo, QString("MES%1").arg(coluna + 4)))
                << codigo << " " << coluna;
    }
}

TEST(TrajetoriaTest, PrazosEPercentuais) {
    struct Prazos {
        int periodo;
        const char* pib;
        const char* prazo;
    };
    for (const Prazos& caso : {Prazos{1, "N", "22020/32020"}, Prazos{2, "N", "32020/12021"},
                               Prazos{3, "", "12021/22021"}, Prazos{1, "S", "32020/12021"},
                               Prazos{2, "S", "12021/22021"}, Prazos{3, "S", "22021/32021"}, Prazos{1, "?", ""}})
        EXPECT_EQ(PrazoDaTrajetoria(caso.periodo, caso.pib, 2020), caso.prazo) << caso.periodo << caso.pib;
    EXPECT_EQ(Prazo("22021/32021", 1), std::pair(2, 2021));
    EXPECT_EQ(Prazo("22021/32021", 2), std::pair(3, 2021));
    // A stored text out of that form matches no deadline.
    for (const char* torto : {"", "2202/32021", "x2021/32021", "22021-32021", "52021/32021"})
        EXPECT_EQ(Prazo(torto, 1), std::nullopt) << torto;

    EXPECT_EQ(TextoDoPercentual(54_brl), "54%");
    EXPECT_EQ(TextoDoPercentual(57.35_brl), "57,35%");
    EXPECT_EQ(TextoDoPercentual(51.3_brl), "51,3%");
    EXPECT_EQ(TextoDoPercentual((54.01_brl - 54_brl).Rounded()), "0,01%");
    EXPECT_EQ(TextoDoPercentual(-0.5_brl), "-0,5%");

    // The selection as the columns keep it: an entity's code by its last three digits, one entity as "U".
    EXPECT_EQ(TDM_RGF_ANEXO1::EntidadeGravada("0003"), "003");
    EXPECT_EQ(TDM_RGF_ANEXO1::EntidadeGravada("12345"), "345");
    EXPECT_EQ(TDM_RGF_ANEXO1::EntidadeGravada(""), "");
    EXPECT_EQ(TDM_RGF_ANEXO1::SelecaoDaTrajetoria("UG"), "U");
    EXPECT_EQ(TDM_RGF_ANEXO1::SelecaoDaTrajetoria("E"), "E");
}

// With PARAMSTN's IMPORTADO the chambers' rows imported for the previous year add to the previous year's months of
// the consolidated selection, and not to the executive's.
TEST_F(AnexoRgf1Test, OConsolidadoSomaOLegislativoImportado) {
    ASSERT_TRUE(CalculaAnexo3(4));
    ASSERT_TRUE(Calcula({.mes = 4, .tipoEntidade = "C"}));
    ASSERT_TRUE(Calcula({.mes = 4}));
    const Currency consolidado1 = Linha(3, "MES1", "TIPO_ENTIDADE = 'C'", 4);
    const Currency consolidado8 = Linha(3, "MES8", "TIPO_ENTIDADE = 'C'", 4);
    const Currency executivo = Linha(3, "MES1", "TIPO_ENTIDADE = 'E'", 4);
    Execute("UPDATE PARAMSTN SET IMPORTADO = 'S'");
    Insert("ANEXO_RGF_01 (MES, ANO, LAYOUT_STN, TIPO_ENTIDADE, CODIGO, TIPO_RELATORIO, FILTRO, MES5, MES12)",
           {{"12", "2019", "S", "L", 3, "DESPESA", "SQL", 1'000.004, 250}});
    ASSERT_TRUE(Calcula({.mes = 4, .tipoEntidade = "C"}));
    ASSERT_TRUE(Calcula({.mes = 4}));
    EXPECT_EQ(Linha(3, "MES1", "TIPO_ENTIDADE = 'C'", 4), consolidado1 + 1'000_brl);
    EXPECT_EQ(Linha(3, "MES8", "TIPO_ENTIDADE = 'C'", 4), consolidado8 + 250_brl);
    EXPECT_EQ(Linha(3, "MES1", "TIPO_ENTIDADE = 'E'", 4), executivo);
}

// The previous year's rows reach the exercise's database once, each of their fields as it stands there: a blank
// replaces what the exercise recorded.
TEST_F(AnexoRgf1Test, ATrajetoriaDoAnoAnteriorECopiadaCampoACampo) {
    const char* colunas = "ANEXO_RGF_01_TRAJETORIA (QUAD, ANO, ENTIDADE, PRAZO, DTP_M, DTP_E, EXED, DTP_2, LAYOUT_STN)";
    Insert(colunas, {{3, 2019, "E", "12020/22020", "54%", "58%", "4%", "56%", "S"}});
    db::Connection& de2019 = Db(2019);
    de2019.Execute(
        QString("INSERT INTO %1 VALUES (3, 2019, 'E', '12020/22020', '54%', '58%', '4%', NULL, 'S')").arg(colunas), {});
    de2019.Execute(
        QString("INSERT INTO %1 VALUES (2, 2018, 'E', '32018/12019', '54%', '55%', '1%', NULL, 'S')").arg(colunas), {});
    ASSERT_TRUE(CalculaAnexo3(5));
    for (int vez = 0; vez < 2; ++vez)
        ASSERT_TRUE(Calcula({.mes = 5}, true, false, true)) << messages.Shown().join('\n').toStdString();
    EXPECT_THAT(Lines("SELECT QUAD, ANO, DTP_E, DTP_2 FROM ANEXO_RGF_01_TRAJETORIA ORDER BY ANO, QUAD"),
                testing::ElementsAre("2|2018|55%|null", "3|2019|58%|null"));
}

// Line 14 counts an earlier exercise's expense liquidated in the window only when it was assessed before the window's
// first day: 1 January for December, 1 May of the year before for April. Four such expenses, all liquidated on
// 10 March, assessed on each side of those days.
using JanelaDoAnexoRgf1 = test::EmptyBooksTest;

TEST_F(JanelaDoAnexoRgf1, ALinha14ContaSoOApuradoAntesDoPrimeiroDia) {
    demo::Books books(Db());
    const demo::FichaDespesa ficha = books.Despesa(1, "3.1.90.92");
    const std::pair<QDate, Currency> apurados[] = {{test::Day(30, 4, 2019), 100_brl},
                                                   {test::Day(1, 5, 2019), 20_brl},
                                                   {test::Day(31, 12, 2019), 3_brl},
                                                   {test::Day(1, 1), 0.40_brl}};
    for (const auto& [dia, valor] : apurados) {
        const demo::Empenho empenho =
            Empenhar(books, {.data = test::Day(10, 3), .ficha = ficha, .valor = valor, .desdobro = "11"});
        Liquidar(books, empenho, test::Day(10, 3), valor);
        Execute("UPDATE DESPES SET DT_APURACAO = :dia WHERE PKEMP = :pkemp", {{"dia", dia}, {"pkemp", empenho.pkemp}});
    }
    const struct {
        int mes;
        const char* marco; // the month's column
        Currency esperado;
    } casos[] = {{12, "MES3", 123_brl}, {4, "MES11", 100_brl}};
    for (const auto& [mes, marco, esperado] : casos) {
        TDM_RGF_ANEXO1 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.mes = mes}, progress);
        ASSERT_TRUE(modulo.CALCULA_ANEXO_RGF1(false, false)) << messages.Shown().join('\n').toStdString();
        EXPECT_EQ(Scalar(QString("SELECT %1 FROM ANEXO_RGF_01 WHERE MES = :mes AND CODIGO = 14 AND "
                                 "TIPO_ENTIDADE = 'E'")
                             .arg(marco),
                         {{"mes", QString::number(mes)}})
                      .Money(),
                  esperado)
            << mes;
    }
}

// The expense's percentage of the revenue is the exact ratio rounded once: 4.854,94 of 4.974,07 is 97,60 %, not the
// 97,61 of 97,6050 rounded again; the limits are 54 %, 95 % and 90 % of it, in cents.
TEST_F(JanelaDoAnexoRgf1, OPercentualDaDespesaEOQuocienteExatoArredondadoUmaVez) {
    Insert("ANEXO_RREO_03 (MES, ANO, LAYOUT_STN, CODIGO, TIPO_RELATORIO, FILTRO, TOTAL)",
           {{"12", "2020", "S", 29, "RECEITA", "SOMA", 4'974.07}});
    demo::Books books(Db());
    const demo::Empenho empenho =
        Empenhar(books, {.data = test::Day(10, 3), .ficha = books.Despesa(1, "3.1.90.11"), .valor = 4'854.94_brl});
    Liquidar(books, empenho, test::Day(10, 3), 4'854.94_brl);
    TDM_RGF_ANEXO1 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {}, progress);
    ASSERT_TRUE(modulo.CALCULA_ANEXO_RGF1(true, false)) << messages.Shown().join('\n').toStdString();
    EXPECT_THAT(
        Lines("SELECT CODIGO, VALOR, PERC1 FROM ANEXO_RGF_01 WHERE CODIGO BETWEEN 20 AND 24 ORDER BY 1"),
        testing::ElementsAre("20|4974,07|null", "21|4854,94|97,6", "22|2686|54", "23|2551,7|51,3", "24|2417,4|48,6"));
    // The print's period, its heads and the percentage as stored.
    const report::Document& impresso = printed.Last();
    EXPECT_TRUE(test::Prints(impresso, "JAN/2020 A DEZ/2020"));
    EXPECT_FALSE(test::Prints(impresso, "PERIODO"));
    EXPECT_FALSE(test::Prints(impresso, "LIQUIDADAS"));
    EXPECT_EQ(test::LineWith(impresso, "APURAÇÃO DO CUMPRIMENTO").toStdString(),
              "APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL|VALOR|% SOBRE RCL");
    EXPECT_THAT(test::LineWith(impresso, "DESPESA TOTAL COM PESSOAL").toStdString(),
                testing::EndsWith("|4.854,94|97,60"));
}

} // namespace
} // namespace fiscal_reports::rgf1
