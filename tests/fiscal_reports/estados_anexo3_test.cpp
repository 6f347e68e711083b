// The states' layouts of RREO annex 3 against the national one on the same books, their own lines read straight,
// and RGF annex 1 of those states taking its revenue from them.
#include "core/dm.h"
#include "core/document_store.h"
#include "fiscal_reports/parameters/vinculos_de_pessoal.h"
#include "fiscal_reports/rgf1/anexo1.h"
#include "fiscal_reports/rreo3/anexo3.h"
#include "tests/support/pages.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rreo3 {
namespace {

using testing::HasSubstr;

class EstadosAnexo3Test : public test::SmallBooksTest {
protected:
    void SetUp() override { ASSERT_TRUE(Calcula("S")); }

    bool Calcula(const QString& layout) {
        TDM_RREO_ANEXO3 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.layout = layout}, progress);
        return modulo.CALCULA_ANEXO3(false, false);
    }

    Currency Linha(const char* layout, int codigo, const char* coluna = "TOTAL") {
        return Scalar(QString("SELECT %1 FROM ANEXO_RREO_03 WHERE MES = '12' AND ANO = '2020' AND LAYOUT_STN = "
                              ":layout AND CODIGO = :codigo")
                          .arg(coluna),
                      {{"layout", layout}, {"codigo", codigo}})
            .Money();
    }

    // The receipts of the year on budget sheets that meet `condicao`, with the deductions that reduce such sheets.
    Currency Receitas(const QString& condicao) {
        QString deduzida = condicao;
        deduzida.replace("Y.", "X.");
        return Scalar(QString(R"(
            SELECT COALESCE(SUM(V), 0) FROM (
                SELECT Z.VAREC AS V FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = Z.FICHA WHERE Y.EXTRA = 'N' AND %1
                UNION ALL
                SELECT Z.VAREC FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = Z.FICHA JOIN RECDIS X ON X.FICHA = Z.FICHADEDUZ
                WHERE Y.EXTRA = 'N' AND Y.CODRE LIKE '9%' AND Y.CODRE NOT LIKE '999%' AND Y.CODRE NOT LIKE '95%'
                  AND Y.CODRE NOT LIKE '97%' AND %2))")
                          .arg(condicao, deduzida))
            .Money();
    }
};

TEST_F(EstadosAnexo3Test, GoiasJuntaAReceitaPatrimonialEChegaAMesmaRcl) {
    Execute("UPDATE CADCLI SET EST = 'GO'");
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE LAYOUT_STN = 'N'"), 28);
    EXPECT_EQ(Linha("N", 9), Linha("S", 10) + Linha("S", 11));
    for (const int codigo : {3, 4, 5, 8})
        EXPECT_EQ(Linha("N", codigo), Linha("S", codigo)) << codigo;
    // Its FUNDEB's line, 26, is turned as the national 28 is.
    for (int codigo = 10; codigo <= 26; ++codigo)
        EXPECT_EQ(Linha("N", codigo), Linha("S", codigo + 2)) << codigo;
    EXPECT_EQ(Linha("N", 27), Linha("N", 1) - Linha("N", 23));
    EXPECT_EQ(Linha("N", 27), Linha("S", 29));

    // RGF annex 1 of Goiás sets its limits against that revenue.
    rgf1::TDM_RGF_ANEXO1 rgf(Dm(), Dm().Conexao(), nullptr, {.layout = "N"}, progress);
    ASSERT_TRUE(rgf.CALCULA_ANEXO_RGF1(false, false));
    EXPECT_EQ(Scalar("SELECT VALOR FROM ANEXO_RGF_01 WHERE LAYOUT_STN = 'N' AND CODIGO = 11").Money(), Linha("N", 27));
}

TEST_F(EstadosAnexo3Test, RondoniaDeduzOIrrfQuandoLigadoEMantemAsEmendas) {
    Execute("UPDATE CADCLI SET EST = 'RO'");
    Execute("UPDATE PARAMSTN SET IRRF = 'S', PACS = 'S'");
    Execute("UPDATE RECDIS SET FONCODIGO = '27', FONRO = 10 WHERE CODRE LIKE '1728.01.3%'");
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    EXPECT_EQ(Linha("N", 29), Receitas("Y.CODRE LIKE '1113.03.1%'"));
    // The programmes' revenue by the sheets' fund.
    EXPECT_EQ(Linha("N", 30), Receitas("Y.FONCODIGO = '27' AND Y.FONRO = 10"));
    EXPECT_NE(Linha("N", 30), Currency());
    EXPECT_EQ(Linha("N", 25), Linha("N", 26) + Linha("N", 27) + Linha("N", 28) + Linha("N", 29) + Linha("N", 30));
    EXPECT_EQ(Linha("N", 31), Linha("N", 1) - Linha("N", 25));
    EXPECT_EQ(Linha("N", 32), Linha("S", 30));
    EXPECT_EQ(Linha("N", 34), Linha("S", 32));
    EXPECT_EQ(Linha("N", 35), Linha("N", 31) - Linha("N", 32) - Linha("N", 34));
    EXPECT_EQ(Linha("N", 11), Receitas("Y.CODRE LIKE '13%' AND Y.CODRE NOT LIKE '132%'"));

    // From the expense: the personnel liquidations of the programmes' sheets, their appropriation as forecast.
    Execute("UPDATE PARAMSTN SET PACS_RE_DESP = 'D'");
    Execute("UPDATE DESDIS SET FONCODIGO = '07', FONRO = 9 WHERE CATEC LIKE '3.1.90.16%'");
    ASSERT_TRUE(Calcula("N"));
    const Currency liquidado = Scalar("SELECT SUM(A.VADEM) FROM VIEWLIQ A JOIN DESPES B ON B.PKEMP = A.PKEMP JOIN "
                                      "DESDIS Y ON Y.FICHA = B.FICHA WHERE Y.EXTRA = 'N' AND Y.CATEC LIKE '3.1.90.16%'")
                                   .Money();
    EXPECT_EQ(Linha("N", 30), liquidado);
    EXPECT_NE(liquidado, Currency());
    EXPECT_EQ(Linha("N", 30, "DOT_ATUAL"),
              Scalar("SELECT SUM(Y.DOTAC) + (SELECT SUM(Z.VALOR) FROM DESALD Z JOIN DESDIS W ON W.FICHA = Z.FICHA "
                     "WHERE W.EXTRA = 'N' AND W.CATEC LIKE '3.1.90.16%') FROM DESDIS Y WHERE Y.EXTRA = 'N' AND "
                     "Y.CATEC LIKE '3.1.90.16%'")
                  .Money());

    // A credit change of December, the window's last month, is in that appropriation.
    const Currency dotacao = Linha("N", 30, "DOT_ATUAL");
    Execute("INSERT INTO DESALD (NLANC, FICHA, DTLAN, VALOR, IE) SELECT FIRST 1 99001, FICHA, '2020-12-31', 123, 2 "
            "FROM DESDIS WHERE EXTRA = 'N' AND CATEC LIKE '3.1.90.16%'");
    ASSERT_TRUE(Calcula("N"));
    EXPECT_EQ(Linha("N", 30, "DOT_ATUAL"), dotacao + 123_brl);
}

// Before December Rondônia's contributions keep 1218.03 and 1218.04 in the previous year's months when that year's
// CONTR says so, in every layout; the exercise's own months leave them out, as does any other state.
TEST_F(EstadosAnexo3Test, RondoniaContaAsContribuicoes121803E121804QuandoOAnoAnteriorDiz) {
    db::Connection& de2019 = Db(2019);
    const int ficha = de2019.Scalar("SELECT MAX(FICHA) FROM RECDIS", {}).Int();
    const int nlanc = de2019.Scalar("SELECT MAX(NLANC) FROM RECEIT", {}).Int();
    const std::tuple<const char*, QDate, int> receitas[] = {
        {"1218.03.1.1.00", test::Day(10, 8, 2019), 50}, // months of 2019 after June: in the window
        {"1218.04.1.1.00", test::Day(10, 11, 2019), 7},
        {"1218.03.1.1.00", test::Day(10, 3, 2019), 900}, // before it
    };
    for (int i = 0; const auto& [codre, dia, valor] : receitas) {
        ++i;
        de2019.Execute("INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR) VALUES (:ficha, :codre, 1, 'N', 0)",
                       {{"ficha", ficha + i}, {"codre", codre}});
        de2019.Execute("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (:nlanc, :ficha, :dia, :valor)",
                       {{"nlanc", nlanc + i}, {"ficha", ficha + i}, {"dia", dia}, {"valor", valor}});
    }
    // The exercise's own receipt on 1218.03 never counts.
    Insert("RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR)",
           {{Scalar("SELECT MAX(FICHA) FROM RECDIS").Int() + 1, "1218.03.1.1.00", 1, "N", 0}});
    Insert("RECEIT (NLANC, FICHA, DTLAN, VAREC)",
           {{Scalar("SELECT MAX(NLANC) FROM RECEIT").Int() + 1, Scalar("SELECT MAX(FICHA) FROM RECDIS").Int(),
             test::Day(10, 3), 3}});
    if (de2019.Scalar("SELECT COUNT(*) FROM PARAMSTN", {}).Int() == 0)
        de2019.Execute("INSERT INTO PARAMSTN (CONTR) VALUES (NULL)", {});

    const auto contribuicoes = [&](const char* uf, const char* layout, int mes, Value contr2019, Value contr2020) {
        Execute("UPDATE CADCLI SET EST = :uf", {{"uf", uf}});
        de2019.Execute("UPDATE PARAMSTN SET CONTR = :contr", {{"contr", contr2019}});
        Execute("UPDATE PARAMSTN SET CONTR = :contr", {{"contr", contr2020}});
        TDM_RREO_ANEXO3 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.mes = mes, .layout = layout}, progress);
        EXPECT_TRUE(modulo.CALCULA_ANEXO3(false, false)) << messages.Shown().join('\n').toStdString();
        return Scalar("SELECT TOTAL FROM ANEXO_RREO_03 WHERE MES = :mes AND ANO = '2020' AND LAYOUT_STN = :layout "
                      "AND CODIGO = 8",
                      {{"mes", QString::number(mes)}, {"layout", layout}})
            .Money();
    };
    for (const char* layout : {"S", "N"}) {
        const Currency sem = contribuicoes("RO", layout, 6, "N", "S");
        EXPECT_EQ(contribuicoes("RO", layout, 6, "S", "N") - sem, 57_brl) << layout;
        EXPECT_EQ(contribuicoes("RO", layout, 6, Value(), "S"), sem) << layout;
        EXPECT_EQ(contribuicoes("RO", layout, 12, "S", "S"), contribuicoes("RO", layout, 12, "N", "N")) << layout;
    }
    EXPECT_EQ(contribuicoes("MS", "S", 6, "S", "S"), contribuicoes("MS", "S", 6, "N", "N"));
}

TEST_F(EstadosAnexo3Test, PiauiPedeOsVinculosEDeduzOsProgramasDeSaude) {
    Execute("UPDATE CADCLI SET EST = 'PI'");
    EXPECT_FALSE(Calcula("N"));
    EXPECT_THAT(messages.Shown(MessageKind::Warning).join('\n').toStdString(),
                HasSubstr("Por favor, informar os vinculos (Grupo e Código) do PAC/PSF"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE LAYOUT_STN = 'N'"), 0);

    CRIA_XML_PI(Dm().Conexao());
    std::optional<Table> documento = LOAD_XML_DB(Dm().Conexao(), kVinculosDoPiaui);
    (*documento)[0].Set("CONTAS", "008;010");
    SAVE_XML_DB(Dm().Conexao(), *documento, kVinculosDoPiaui);
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    const Currency programas = Receitas("(Y.VINGRUPO || Y.VINCODIGO LIKE '008%' OR Y.VINGRUPO || Y.VINCODIGO LIKE "
                                        "'010%')");
    EXPECT_EQ(Linha("N", 29), programas);
    EXPECT_NE(programas, Currency());
    for (int codigo = 1; codigo <= 24; ++codigo)
        EXPECT_EQ(Linha("N", codigo), Linha("S", codigo)) << codigo;
    EXPECT_EQ(Linha("N", 30), Linha("S", 29) - programas);
    EXPECT_EQ(Linha("N", 34), Linha("N", 30) - Linha("S", 30) - Linha("S", 32));
}

TEST_F(EstadosAnexo3Test, SaoPauloTemLinhasPropriasSemPrevisao) {
    Execute("UPDATE CADCLI SET EST = 'SP'");
    // A FUNDEB receipt that names no reduced sheet is no deduction of São Paulo's.
    Execute("UPDATE RECEIT SET FICHADEDUZ = NULL WHERE EXTRACT(MONTH FROM DTLAN) <= 6 AND FICHA IN (SELECT FICHA "
            "FROM RECDIS WHERE CODRE LIKE '95%' OR CODRE LIKE '97%')");
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE LAYOUT_STN = 'N'"), 20);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE LAYOUT_STN = 'N' AND DOT_ATUAL <> 0"), 0);
    EXPECT_EQ(Linha("N", 2), Receitas("Y.CODRE LIKE '11%'"));
    EXPECT_NE(Linha("N", 2), Currency());
    EXPECT_EQ(Linha("N", 3), Linha("S", 8));
    EXPECT_EQ(Linha("N", 11), Linha("S", 26));
    const Currency fundebDeduzido = Scalar("SELECT SUM(Z.VAREC) FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = Z.FICHA "
                                           "JOIN RECDIS X ON X.FICHA = Z.FICHADEDUZ WHERE Y.EXTRA = 'N' AND "
                                           "(Y.CODRE LIKE '95%' OR Y.CODRE LIKE '97%')")
                                        .Money();
    EXPECT_EQ(Linha("N", 14), -fundebDeduzido);
    EXPECT_NE(fundebDeduzido, Currency());
    EXPECT_NE(Linha("N", 14), Linha("S", 28));
    EXPECT_EQ(Linha("N", 15), Linha("N", 1) - Linha("N", 10));
    EXPECT_EQ(Linha("N", 19), Linha("N", 15) - Linha("N", 16) - Linha("N", 18));
}

TEST_F(EstadosAnexo3Test, RioGrandeDoSulSomaAsReceitasSemDeducoesEAPerdaParaOFundeb) {
    Execute("UPDATE CADCLI SET EST = 'RS'");
    // The FUNDEB's revenue on its source, with its origin in the revenue table.
    Execute("UPDATE RECDIS SET FONCODIGO = '0031' WHERE CODRE LIKE '1758.01%'");
    Execute("UPDATE RECTAB SET TIPO = 'A', CODRE_ORIGEM = CODRE, CODRENUMERO = REPLACE(CODRE, '.', '') "
            "WHERE CODRE LIKE '1758.01%'");
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    const auto doAno = [&](const QString& sql) { return Scalar(sql).Money(); };
    EXPECT_EQ(Linha("N", 1), doAno("SELECT SUM(Z.VAREC) FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = Z.FICHA WHERE "
                                   "Y.EXTRA = 'N' AND Y.CODRE LIKE '1%'"));
    const Currency deducoes = doAno("SELECT COALESCE(SUM(Z.VAREC), 0) FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = "
                                    "Z.FICHA JOIN RECDIS X ON X.FICHA = Z.FICHADEDUZ WHERE Y.EXTRA = 'N' AND "
                                    "X.CODRE LIKE '1%'");
    EXPECT_EQ(Linha("N", 2), deducoes);
    EXPECT_NE(deducoes, Currency());
    const Currency perda = doAno("SELECT SUM(Z.VAREC) FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = Z.FICHA WHERE "
                                 "Y.EXTRA = 'N' AND Y.CODRE LIKE '1758.01%'");
    EXPECT_EQ(Linha("N", 51), perda);
    EXPECT_NE(perda, Currency());
    EXPECT_EQ(Linha("N", 50), Linha("N", 1) + Linha("N", 2) - Linha("N", 3));
    EXPECT_EQ(Linha("N", 52), Linha("N", 50) - perda);
    EXPECT_EQ(Linha("N", 54), Linha("N", 52) - Linha("N", 53));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE LAYOUT_STN = 'N' AND DOT_ATUAL <> 0"), 0);
}

// The box of a printed text on the first page, its blanks aside, wherever its strip stands.
const report::Box* Caixa(const report::Document& impresso, const QString& texto) {
    for (const report::Strip& faixa : impresso.pages.front().strips) {
        for (const report::Box& caixa : faixa.boxes) {
            if (caixa.text.trimmed() == texto)
                return &caixa;
        }
    }
    return nullptr;
}

// São Paulo's print has no forecast: the twelve months' total in a column of 34 mm, and its sum lines shaded; the
// national print keeps the forecast and shades nothing.
TEST_F(EstadosAnexo3Test, SaoPauloImprimeOTotalSemPrevisaoESombreiaAsSomas) {
    Execute("UPDATE CADCLI SET EST = 'SP'");
    for (const QString layout : {"N", "S"}) {
        TDM_RREO_ANEXO3 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.layout = layout}, progress);
        ASSERT_TRUE(modulo.CALCULA_ANEXO3(true, false)) << messages.Shown().join('\n').toStdString();
        const report::Document& impresso = printed.Last();
        ASSERT_FALSE(impresso.pages.empty());
        const bool proprio = layout == u"N";
        EXPECT_EQ(test::Prints(impresso, "PREVISÃO"), !proprio) << layout.toStdString();
        const report::Box* total = Caixa(impresso, "TOTAL (ULTIMOS 12 MESES)");
        ASSERT_EQ(total != nullptr, proprio) << layout.toStdString();
        if (total) {
            EXPECT_NEAR(total->width, 34 * report::kPointsPerMillimetre, 0.5);
        }
        // A sum line, and on São Paulo's a line read from the books.
        const report::Box* soma = Caixa(impresso, "RECEITAS CORRENTES (I)");
        ASSERT_NE(soma, nullptr) << test::PageLines(impresso).join('\n').toStdString();
        EXPECT_EQ(soma->fill != 0, proprio) << layout.toStdString();
        if (proprio) {
            const report::Box* lida = Caixa(impresso, "Receita Tributária");
            ASSERT_NE(lida, nullptr);
            EXPECT_EQ(lida->fill, 0U);
        }
    }
}

// Rondônia's print leaves out the IRRF and PACS/PSF lines that its parameters switch off ("N"); a blank switch counts
// nothing and still prints its line.
TEST_F(EstadosAnexo3Test, RondoniaImprimeSemAsLinhasDesligadas) {
    Execute("UPDATE CADCLI SET EST = 'RO'");
    struct Caso {
        const char* irrf;
        const char* pacs;
        bool comIrrf;
        bool comPacs;
    };
    for (const Caso& caso : {Caso{"N", nullptr, false, true}, Caso{nullptr, "N", true, false},
                             Caso{"S", "S", true, true}, Caso{"N", "N", false, false}}) {
        Execute("UPDATE PARAMSTN SET IRRF = :irrf, PACS = :pacs",
                {{"irrf", caso.irrf ? Value(caso.irrf) : Value()}, {"pacs", caso.pacs ? Value(caso.pacs) : Value()}});
        TDM_RREO_ANEXO3 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.layout = "N"}, progress);
        ASSERT_TRUE(modulo.CALCULA_ANEXO3(true, false)) << messages.Shown().join('\n').toStdString();
        const report::Document& impresso = printed.Last();
        const std::string qual = std::string(caso.irrf ? caso.irrf : "nulo") + "/" + (caso.pacs ? caso.pacs : "nulo");
        EXPECT_EQ(test::Prints(impresso, "Rec. do IRRF Pessoal ativo"), caso.comIrrf) << qual;
        EXPECT_EQ(test::Prints(impresso, "Rec. do PACS/PSF"), caso.comPacs) << qual;
        EXPECT_TRUE(test::Prints(impresso, "RECEITA CORRENTE LÍQUIDA (I)-(II)")) << qual;
    }
}

} // namespace
} // namespace fiscal_reports::rreo3
