// The states' layouts of RGF annex 1 against the national one on the same books: what they share, what they merge,
// and their own deductions read straight from the revenue.
#include "core/dm.h"
#include "core/document_store.h"
#include "fiscal_reports/parameters/vinculos_de_pessoal.h"
#include "fiscal_reports/rgf1/anexo1.h"
#include "fiscal_reports/rreo3/anexo3.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rgf1 {
namespace {

using testing::HasSubstr;

const QStringList kColunas{"MES1", "MES2", "MES3",  "MES4",  "MES5",  "MES6",  "MES7",
                           "MES8", "MES9", "MES10", "MES11", "MES12", "TOTAL", "RNPROC"};

class EstadosRgf1Test : public test::SmallBooksTest {
protected:
    // The national layout first, on the client's own state.
    void SetUp() override {
        rreo3::TDM_RREO_ANEXO3 anexo3(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.apaga = true}, progress);
        ASSERT_TRUE(anexo3.CALCULA_ANEXO3(false, false));
        ASSERT_TRUE(Calcula("S"));
    }

    bool Calcula(const QString& layout) {
        TDM_RGF_ANEXO1 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.layout = layout}, progress);
        return modulo.CALCULA_ANEXO_RGF1(false, false);
    }

    void NoEstado(const char* uf) { Execute("UPDATE CADCLI SET EST = :uf", {{"uf", uf}}); }

    Currency Linha(const char* layout, int codigo, const QString& coluna) {
        return Scalar(QString("SELECT %1 FROM ANEXO_RGF_01 WHERE MES = '12' AND LAYOUT_STN = :layout AND CODIGO = "
                              ":codigo AND TIPO_ENTIDADE = 'E'")
                          .arg(coluna),
                      {{"layout", layout}, {"codigo", codigo}})
            .Money();
    }

    // The state's line is the sum of the national ones, in every column (but the restos, for a layout that looks
    // for them on the extra-budget sheets).
    void ComoNacionais(int codigo, std::initializer_list<int> nacionais, bool comRestos = true) {
        for (const QString& coluna : kColunas) {
            if (!comRestos && coluna == u"RNPROC")
                continue;
            Currency soma;
            for (const int nacional : nacionais)
                soma += Linha("S", nacional, coluna);
            EXPECT_EQ(Linha("N", codigo, coluna), soma) << codigo << " " << coluna.toStdString();
        }
    }

    // The receipts of the year whose sheet `Y` meets `condicao`, with the deduction receipts that reduce such a
    // sheet, in the entities that are not chambers.
    Currency Receitas(const QString& condicao) {
        QString deduzida = condicao;
        deduzida.replace("Y.", "X.");
        return Scalar(QString(R"(
            SELECT COALESCE(SUM(V), 0) FROM (
                SELECT Z.VAREC AS V FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = Z.FICHA
                WHERE Y.EXTRA = 'N' AND %1 AND Y.EMPRESA NOT IN (SELECT EMPRESA FROM TABEMPRESA WHERE TIPO = 2)
                UNION ALL
                SELECT Z.VAREC FROM RECEIT Z JOIN RECDIS Y ON Y.FICHA = Z.FICHA JOIN RECDIS X ON X.FICHA = Z.FICHADEDUZ
                WHERE Y.EXTRA = 'N' AND Y.CODRE LIKE '9%' AND Y.CODRE NOT LIKE '999%' AND Y.CODRE NOT LIKE '95%'
                  AND Y.CODRE NOT LIKE '97%' AND %2
                  AND Y.EMPRESA NOT IN (SELECT EMPRESA FROM TABEMPRESA WHERE TIPO = 2)))")
                          .arg(condicao, deduzida))
            .Money();
    }

    void PlantaRcl(int codigo, int total) {
        Insert("ANEXO_RREO_03 (MES, ANO, LAYOUT_STN, CODIGO, TIPO_RELATORIO, FILTRO, TOTAL)",
               {{"12", "2020", "N", codigo, "RECEITA", "SOMA", total}});
    }
};

TEST_F(EstadosRgf1Test, GoiasJuntaOAtivoEOInativoEPoeOsLimitesSobreARcl) {
    NoEstado("GO");
    PlantaRcl(27, 40'000'000);
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    ComoNacionais(2, {3, 4, 5});
    ComoNacionais(3, {7, 8, 9});
    ComoNacionais(4, {10});
    ComoNacionais(6, {12});
    ComoNacionais(8, {14});
    ComoNacionais(9, {15});
    ComoNacionais(10, {16});
    EXPECT_EQ(Linha("N", 11, "VALOR"), 40'000'000_brl);
    const Currency dtp = Linha("N", 10, "TOTAL") + Linha("N", 10, "RNPROC");
    EXPECT_EQ(Linha("N", 12, "VALOR"), dtp);
    EXPECT_EQ(Linha("N", 12, "PERC1"), dtp.MulDiv(100, 40'000'000).Rounded());
    EXPECT_EQ(Linha("N", 13, "VALOR"), 21'600'000_brl);
    EXPECT_EQ(Linha("N", 14, "VALOR"), 20'520'000_brl);
    EXPECT_EQ(Linha("N", 15, "PERC1"), 48.6_brl);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE LAYOUT_STN = 'N'"), 16);
}

TEST_F(EstadosRgf1Test, MaranhaoDeduzOIrrfDaReceitaETomaARclNacional) {
    NoEstado("MA");
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    for (int codigo = 1; codigo <= 15; ++codigo) {
        if (codigo != 11)
            ComoNacionais(codigo, {codigo});
    }
    EXPECT_EQ(Linha("N", 11, "TOTAL"), Linha("S", 11, "TOTAL") + Linha("N", 16, "TOTAL"));
    const Currency irrf = Receitas("Y.CODRE LIKE '1113.03%'");
    EXPECT_NE(irrf, Currency());
    EXPECT_EQ(Linha("N", 16, "TOTAL"), irrf);
    EXPECT_EQ(Linha("N", 17, "TOTAL"), Linha("S", 16, "TOTAL") - irrf);
    for (int codigo = 18; codigo <= 20; ++codigo)
        EXPECT_EQ(Linha("N", codigo, "VALOR"), Linha("S", codigo - 1, "VALOR")) << codigo;
    EXPECT_EQ(Linha("N", 22, "VALOR"), Linha("N", 17, "TOTAL") + Linha("N", 17, "RNPROC"));
}

TEST_F(EstadosRgf1Test, RondoniaSoDeduzOQueSeusParametrosLigam) {
    NoEstado("RO");
    PlantaRcl(31, 40'000'000);
    Execute("UPDATE PARAMSTN SET IRRF = 'N', PACS = 'N', VERBAS = 'N'");
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    for (const int codigo : {16, 17, 18})
        EXPECT_EQ(Linha("N", codigo, "TOTAL"), Currency()) << codigo;
    // Its restos are those of the extra-budget sheets in December too.
    ComoNacionais(19, {16}, false);
    EXPECT_EQ(Linha("N", 20, "VALOR"), 40'000'000_brl);

    // The IRRF withheld from the staff, and the programmes' pay by the sheets' fund.
    Execute("UPDATE PARAMSTN SET IRRF = 'S', PACS = 'S', PACS_RE_DESP = 'D'");
    Execute("UPDATE DESDIS SET FONCODIGO = '27', FONRO = 10 WHERE CATEC LIKE '3.1.90.16%'");
    ASSERT_TRUE(Calcula("N"));
    EXPECT_EQ(Linha("N", 16, "TOTAL"), Receitas("Y.CODRE LIKE '1113.03.1%'"));
    EXPECT_NE(Linha("N", 16, "TOTAL"), Currency());
    EXPECT_EQ(Linha("N", 17, "TOTAL"),
              Scalar("SELECT SUM(A.VADEM) FROM VIEWLIQ A JOIN DESPES B ON B.PKEMP = A.PKEMP JOIN DESDIS C ON "
                     "C.FICHA = B.FICHA WHERE C.EXTRA = 'N' AND C.CATEC LIKE '3.1.90.16%' AND C.EMPRESA NOT IN "
                     "(SELECT EMPRESA FROM TABEMPRESA WHERE TIPO = 2)")
                  .Money());
    EXPECT_EQ(Linha("N", 19, "TOTAL"), Linha("N", 1, "TOTAL") - Linha("N", 11, "TOTAL"));
}

// Its own deductions leave the print only where their switch says "N"; a blank switch prints the line of zeros.
TEST_F(EstadosRgf1Test, RondoniaImprimeSemAsDeducoesDesligadas) {
    NoEstado("RO");
    PlantaRcl(31, 40'000'000);
    struct Caso {
        const char* irrf;
        const char* pacs;
        const char* verbas;
        bool comIrrf;
        bool comPacs;
        bool comVerbas;
    };
    const auto valor = [](const char* texto) { return texto ? Value(texto) : Value(); };
    for (const Caso& caso : {Caso{"N", nullptr, "S", false, true, true}, Caso{nullptr, "N", nullptr, true, false, true},
                             Caso{"S", nullptr, "N", true, true, false}, Caso{"N", "N", "N", false, false, false}}) {
        Execute("UPDATE PARAMSTN SET IRRF = :irrf, PACS = :pacs, VERBAS = :verbas",
                {{"irrf", valor(caso.irrf)}, {"pacs", valor(caso.pacs)}, {"verbas", valor(caso.verbas)}});
        TDM_RGF_ANEXO1 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.layout = "N"}, progress);
        ASSERT_TRUE(modulo.CALCULA_ANEXO_RGF1(true, false)) << messages.Shown().join('\n').toStdString();
        const report::Document& impresso = printed.Last();
        const std::string qual = std::string(caso.irrf ? caso.irrf : "nulo") + "/" + (caso.pacs ? caso.pacs : "nulo") +
                                 "/" + (caso.verbas ? caso.verbas : "nulo");
        EXPECT_EQ(test::Prints(impresso, "IRRF Pessoal ativo"), caso.comIrrf) << qual;
        EXPECT_EQ(test::Prints(impresso, "PACS/PSF"), caso.comPacs) << qual;
        EXPECT_EQ(test::Prints(impresso, "Verbas Indenizadoras"), caso.comVerbas) << qual;
    }
}

TEST_F(EstadosRgf1Test, PiauiPedeOsVinculosDosProgramasDeSaude) {
    NoEstado("PI");
    const QStringList antes = Lines("SELECT COUNT(*) FROM ANEXO_RGF_01");
    EXPECT_FALSE(Calcula("N"));
    EXPECT_THAT(messages.Shown(MessageKind::Warning).join('\n').toStdString(),
                HasSubstr("Por favor, informar os vinculos (Grupo e Código) do PAC/PSF"));
    EXPECT_EQ(Lines("SELECT COUNT(*) FROM ANEXO_RGF_01"), antes);

    CRIA_XML_PI(Dm().Conexao());
    std::optional<Table> documento = LOAD_XML_DB(Dm().Conexao(), kVinculosDoPiaui);
    (*documento)[0].Set("CONTAS", "000");
    SAVE_XML_DB(Dm().Conexao(), *documento, kVinculosDoPiaui);
    PlantaRcl(30, 40'000'000);
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    // Every personnel commitment of the demo has the link 000.000.
    EXPECT_EQ(Linha("N", 16, "TOTAL"), Linha("S", 1, "TOTAL") - Linha("S", 10, "TOTAL"));
    EXPECT_EQ(Linha("N", 18, "VALOR"), 40'000'000_brl);
}

TEST_F(EstadosRgf1Test, SaoPauloContaPelasModalidadesEDeduzOsInativosDaPrevidencia) {
    NoEstado("SP");
    const auto liquidado = [&](const QString& condicao, int mes) {
        return Scalar(QString("SELECT COALESCE(SUM(A.VADEM), 0) FROM VIEWLIQ A JOIN DESPES B ON B.PKEMP = A.PKEMP "
                              "JOIN DESDIS C ON C.FICHA = B.FICHA JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA WHERE "
                              "C.EXTRA = 'N' AND (%1) AND EXTRACT(MONTH FROM A.DATAE) = :mes")
                          .arg(condicao),
                      {{"mes", mes}})
            .Money();
    };
    // The pension fund's result accounts, credits less debits, but the closing and opening entries.
    const auto daPrevidencia = [&](int mes) {
        return Scalar("SELECT COALESCE(SUM(P.CREDI - P.DEBIT), 0) FROM CONDIA_TCE P JOIN TABEMPRESA T ON T.EMPRESA = "
                      "P.UG WHERE T.TIPO = 8 AND P.IE NOT IN (14, 34) AND (P.BALCO LIKE '4513201%' OR P.BALCO LIKE "
                      "'4511201%' OR P.BALCO LIKE '4511202%' OR P.BALCO LIKE '4511203%' OR P.BALCO LIKE '451320201%' "
                      "OR P.BALCO LIKE '451320299%') AND EXTRACT(MONTH FROM P.DATAE) = :mes",
                      {{"mes", mes}})
            .Money();
    };
    for (const char* layout : {"X", "N"}) {
        ASSERT_TRUE(Calcula(layout)) << messages.Shown().join('\n').toStdString();
        const auto linha = [&](int codigo, int mes) {
            return Scalar(QString("SELECT MES%1 FROM ANEXO_RGF_01 WHERE MES = '12' AND LAYOUT_STN = :layout AND "
                                  "CODIGO = :codigo")
                              .arg(mes),
                          {{"layout", layout}, {"codigo", codigo}})
                .Money();
        };
        const QString semCamaras = " AND C.EMPRESA NOT IN (SELECT EMPRESA FROM TABEMPRESA WHERE TIPO = 2)";
        for (int mes = 1; mes <= 12; ++mes) {
            EXPECT_EQ(linha(1, mes),
                      liquidado("B.CATEC LIKE '3.1.9_.11%' AND B.CATEC NOT LIKE '_._.__.__.75%'" + semCamaras, mes))
                << layout << mes;
            EXPECT_EQ(linha(5, mes),
                      liquidado("(B.CATEC LIKE '3.1.9_.07%' OR B.CATEC LIKE '3.1.9_.13%')" + semCamaras, mes))
                << layout << mes;
            EXPECT_EQ(linha(16, mes), liquidado("(B.CATEC LIKE '3.1.90.01%' OR B.CATEC LIKE '3.1.90.03%' OR B.CATEC "
                                                "LIKE '3.1.90.05%') AND D.TIPO = 8",
                                                mes) -
                                          daPrevidencia(mes))
                << layout << mes;
        }
    }
    EXPECT_NE(Linha("N", 16, "TOTAL"), Currency());
    // Without a line 13 outside "N".
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE LAYOUT_STN = 'X' AND CODIGO = 13"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE LAYOUT_STN = 'N' AND CODIGO = 13"), 1);
    // The revenue of São Paulo's own annex 3, computed for the purpose.
    EXPECT_EQ(Linha("N", 19, "VALOR"),
              Scalar("SELECT TOTAL FROM ANEXO_RREO_03 WHERE MES = '12' AND LAYOUT_STN = 'N' AND CODIGO = 19").Money());
    EXPECT_EQ(Linha("N", 20, "VALOR"), Linha("N", 18, "TOTAL") + Linha("N", 18, "RNPROC"));
}

TEST_F(EstadosRgf1Test, SaoPauloTiraOsRestosDosInativosDasFichasExtraorcamentariasNoLeiauteN) {
    NoEstado("SP");
    // Some of the pension fund's personnel sheets made extra-budget: their commitments are the "N" layout's restos.
    Execute("UPDATE DESDIS SET EXTRA = 'S' WHERE FICHA IN (SELECT B.FICHA FROM DESPES B JOIN DESDIS C ON C.FICHA = "
            "B.FICHA JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA WHERE D.TIPO = 8 AND B.CATEC LIKE '3.1.90.01%')");
    const auto restos = [&](const char* extra) {
        const QString elementos = "(B.CATEC LIKE '3.1.90.01%' OR B.CATEC LIKE '3.1.90.03%' OR B.CATEC LIKE "
                                  "'3.1.90.05%' OR B.CATEC LIKE '3.1.95.01%' OR B.CATEC LIKE '3.1.95.03%' OR B.CATEC "
                                  "LIKE '3.1.95.05%' OR B.CATEC LIKE '3.1.96.01%' OR B.CATEC LIKE '3.1.96.03%' OR "
                                  "B.CATEC LIKE '3.1.96.05%')";
        const QString da = " JOIN DESDIS C ON C.FICHA = B.FICHA JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA WHERE "
                           "D.TIPO = 8 AND C.EXTRA = :extra AND " +
                           elementos;
        return Scalar("SELECT COALESCE(SUM(B.VADEM), 0) FROM DESPES B" + da + " AND EXTRACT(YEAR FROM B.DATAE) = 2020",
                      {{"extra", extra}})
                   .Money() -
               Scalar("SELECT COALESCE(SUM(A.VADEM), 0) FROM VIEWLIQ A JOIN DESPES B ON B.PKEMP = A.PKEMP" + da +
                          " AND EXTRACT(YEAR FROM A.DATAE) = 2020",
                      {{"extra", extra}})
                   .Money();
    };
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    EXPECT_EQ(Linha("N", 16, "RNPROC"), restos("S"));
    EXPECT_NE(restos("S"), restos("N"));
}

TEST_F(EstadosRgf1Test, RioGrandeDoSulDeduzPorSubelementoEPoeOsRestosEOConsorcio) {
    NoEstado("RS");
    // The pension fund's units by the court's code, and the overtime of the year with its sub-element and open.
    Execute("UPDATE TABUNIDADE SET CODTCE = '05' WHERE CODLO IN (SELECT CODLO FROM DESDIS WHERE CATEC LIKE "
            "'3.1.90.01%')");
    Execute("UPDATE DESPES SET SUBDESDOBRO = '00.00.00', ANULA = 0, SUBEMPENHADO = 0 WHERE CATEC LIKE '3.1.90.16%'");
    ASSERT_TRUE(Calcula("N")) << messages.Shown().join('\n').toStdString();
    const QString semCamaras = " AND C.EMPRESA NOT IN (SELECT EMPRESA FROM TABEMPRESA WHERE TIPO = 2)";
    const auto liquidado = [&](const QString& condicao) {
        return Scalar("SELECT COALESCE(SUM(A.VADEM), 0) FROM VIEWLIQ A JOIN DESPES B ON B.PKEMP = A.PKEMP JOIN "
                      "DESDIS C ON C.FICHA = B.FICHA LEFT JOIN TABUNIDADE U ON U.CODLO = COALESCE(B.CODLO_ANT, "
                      "C.CODLO) WHERE C.EXTRA = 'N' AND " +
                      condicao + semCamaras)
            .Money();
    };
    EXPECT_EQ(Linha("N", 1, "TOTAL"), liquidado("COALESCE(B.CATEC, B.CATEC_ANT) LIKE '3.1%'"));
    EXPECT_EQ(Linha("N", 3, "TOTAL"), liquidado("B.CATEC LIKE '3.1.90.01%' AND U.CODTCE IN ('05', '07')"));
    EXPECT_NE(Linha("N", 3, "TOTAL"), Currency());
    EXPECT_EQ(Linha("N", 4, "TOTAL"), liquidado("B.CATEC LIKE '3.1.90.03%'"));
    EXPECT_EQ(Linha("N", 35, "TOTAL"), Linha("N", 1, "TOTAL") - Linha("N", 2, "TOTAL"));
    // The open overtime commitments, carried ones too, less what was liquidated of them.
    const QString abertos = " FROM DESPES B JOIN DESDIS C ON C.FICHA = B.FICHA WHERE B.VADEM > 0 AND B.CATEC LIKE "
                            "'3.1.90.16%'" +
                            semCamaras;
    const Currency restos =
        Scalar("SELECT COALESCE(SUM(B.VADEM), 0)" + abertos).Money() -
        Scalar("SELECT COALESCE(SUM(A.VADEM), 0) FROM VIEWLIQ A WHERE A.PKEMP IN (SELECT B.PKEMP" + abertos + ")")
            .Money();
    EXPECT_EQ(Linha("N", 51, "TOTAL"), restos);
    EXPECT_NE(restos, Currency());
    EXPECT_EQ(Linha("N", 53, "TOTAL"),
              Scalar("SELECT COALESCE(SUM(B.CREDI - B.DEBIT), 0) FROM CONPLA_TCE_MES B JOIN CONPLA_TCE C ON "
                     "C.BALCO = B.BALCO WHERE C.TIPO = 'A' AND B.MES BETWEEN 1 AND 12")
                  .Money());
    // The revenue of its own annex 3, and the expense with the control accounts, less the IRRF and the restos.
    const Currency rcl =
        Scalar("SELECT TOTAL FROM ANEXO_RREO_03 WHERE MES = '12' AND LAYOUT_STN = 'N' AND CODIGO = 52").Money();
    EXPECT_EQ(Linha("N", 60, "VALOR"), rcl);
    EXPECT_EQ(Linha("N", 61, "VALOR"),
              Linha("N", 35, "TOTAL") + Linha("N", 52, "TOTAL") - Linha("N", 41, "TOTAL") - Linha("N", 35, "RNPROC"));
    EXPECT_EQ(Linha("N", 64, "VALOR"), rcl.MulDiv(54, 100).Rounded());
    EXPECT_EQ(Linha("N", 62, "VALOR"), Linha("N", 64, "VALOR").MulDiv(90, 100).Rounded());
    EXPECT_EQ(Linha("N", 63, "PERC1"), 51.3_brl);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE LAYOUT_STN = 'N' AND CODIGO = 0"), 0);
}

TEST_F(EstadosRgf1Test, UmEstadoSemLeiauteProprioNaoTemLinhas) {
    NoEstado("MS");
    ASSERT_TRUE(Calcula("N"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE LAYOUT_STN = 'N'"), 0);
}

} // namespace
} // namespace fiscal_reports::rgf1
