// The tools beside RGF annex 1: the listing of a month's personnel commitments, the classification of generic
// sub-elements in the court's chart, and the Piauí layout's parameter document.
#include "core/dm.h"
#include "core/document_store.h"
#include "fiscal_reports/parameters/vinculos_de_pessoal.h"
#include "fiscal_reports/rgf1/anexo1.h"
#include "fiscal_reports/rgf1/classificacao.h"
#include "platform/base/error.h"
#include "tests/support/suite.h"

namespace fiscal_reports::rgf1 {
namespace {

using FerramentasRgf1Test = test::SmallBooksTest;

TEST_F(FerramentasRgf1Test, AListagemTrazOsEmpenhosDePessoalDoMes) {
    // Every personnel element of the demo is one that an expense line takes, and so is the outsourced labour; the
    // services and the restos' sheets stay out.
    const QString esperados = "SELECT PKEMP FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.EXTRA = 'N' AND "
                              "EXTRACT(MONTH FROM E.DATAE) = 6 AND (E.CATEC LIKE '3.1%' OR E.CATEC LIKE "
                              "'3.3.90.34%') ORDER BY 1";
    for (const int ano : {2019, 2020}) {
        QStringList listados;
        for (const db::Row& row : Dm().Conexao().Query(TDM_RGF_ANEXO1::RETORNA_RGF(6, ano)))
            listados.append(row.Text("PKEMP"));
        listados.sort();
        QStringList esperadas = Lines(esperados);
        esperadas.sort();
        EXPECT_EQ(listados, esperadas) << ano;
        EXPECT_GT(listados.size(), 10);
    }
    EXPECT_THROW(TDM_RGF_ANEXO1::RETORNA_RGF(13, 2020), Error);
}

TEST_F(FerramentasRgf1Test, AClassificacaoDaAoElementoOCodigoDetalhadoEGravaPorEmpenho) {
    // Allowances booked on a sub-element that the court does not detail.
    Execute("UPDATE DESPES SET CATEC = '3.1.90.05.02', CATEC_STN = NULL WHERE CATEC = '3.1.90.05.01'");
    PcaspDb().Execute("INSERT INTO TABCATEC (UF, ANO, CATEC, DESCRICAO) VALUES ('ZZ', 2020, '31900502', "
                      "'Auxílio-Funeral - Pessoal Civil')",
                      {});
    const int aClassificar = Scalar("SELECT COUNT(*) FROM DESPES WHERE CATEC = '3.1.90.05.02' AND VADEM > 0").Int();
    ASSERT_GT(aClassificar, 5);

    ClassificacaoDeEmpenhos ferramenta(Dm().Conexao(), Dm().ConexaoPCASP(), 2020);
    // 3.1.90.05.04 and the other detailed sub-elements stay out.
    ASSERT_EQ(ferramenta.Elementos().RowCount(), 1);
    EXPECT_EQ(ferramenta.Elementos()[0].Text("CATEC"), "3.1.90.05.02");
    EXPECT_EQ(ferramenta.Empenhos().RowCount(), aClassificar);
    EXPECT_EQ(ferramenta.DescricaoDe("3.1.90.05.02"), "Auxílio-Funeral - Pessoal Civil");
    EXPECT_EQ(ferramenta.DescricaoDe("3.1.90.05.77"), "");

    ferramenta.Preenche("3.1.90.05.02", "3.1.90.05.02", ferramenta.DescricaoDe("3.1.90.05.02"));
    ASSERT_TRUE(ferramenta.SALVA_BANCO(Dm()));
    EXPECT_THAT(messages.Shown(MessageKind::Information), testing::Contains("Salvo com sucesso!"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DESPES WHERE CATEC_STN = '3.1.90.05.02'"), aClassificar);
    // The annulments keep theirs.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DESPES WHERE CATEC = '3.1.90.05.02' AND CATEC_STN IS NULL"),
              Scalar("SELECT COUNT(*) FROM DESPES WHERE CATEC = '3.1.90.05.02' AND VADEM <= 0"));

    // Read again, each commitment shows the court's name of its code.
    ClassificacaoDeEmpenhos relida(Dm().Conexao(), Dm().ConexaoPCASP(), 2020);
    EXPECT_EQ(relida.Empenhos()[0].Text("DESCRICAO"), "Auxílio-Funeral - Pessoal Civil");

    // A refused write leaves the commitments as they were.
    Execute("CREATE EXCEPTION EMPENHO_RECUSADO 'Empenho recusado'");
    Execute("CREATE TRIGGER RECUSA_EMPENHO FOR DESPES BEFORE UPDATE AS BEGIN EXCEPTION EMPENHO_RECUSADO; END");
    relida.Preenche("3.1.90.05.02", "3.1.90.05.03", "");
    EXPECT_FALSE(relida.SALVA_BANCO(Dm()));
    EXPECT_THAT(messages.Shown(MessageKind::Information), testing::Contains("Erro ao tentar salvar!"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DESPES WHERE CATEC_STN = '3.1.90.05.02'"), aClassificar);
}

TEST_F(FerramentasRgf1Test, ODocumentoDoPiauiECriadoUmaVez) {
    EXPECT_FALSE(VinculosDoDocumento(Dm().Conexao(), kVinculosDoPiaui));
    TDM_RGF_ANEXO1 modulo(Dm(), Dm().Conexao(), nullptr, {}, progress);
    modulo.CRIA_XML_PI();
    std::optional<Table> documento = LOAD_XML_DB(Dm().Conexao(), kVinculosDoPiaui);
    ASSERT_TRUE(documento);
    ASSERT_EQ(documento->RowCount(), 1);
    EXPECT_EQ((*documento)[0].Int("SEQ"), 1);
    EXPECT_EQ((*documento)[0].Text("DESCRICAO"), "Receitas PSF e PACS");
    EXPECT_EQ((*documento)[0].Text("CONTAS"), "");

    // The user's links stay when it is asked for again, and become a condition on the field.
    (*documento)[0].Set("CONTAS", "0101;0203");
    SAVE_XML_DB(Dm().Conexao(), *documento, kVinculosDoPiaui);
    modulo.CRIA_XML_PI();
    const std::optional<Mascara> vinculos = VinculosDoDocumento(Dm().Conexao(), kVinculosDoPiaui);
    ASSERT_TRUE(vinculos);
    for (const auto& [vinculo, aceito] : {std::pair("010177", true), std::pair("0203", true), std::pair("0305", false)})
        EXPECT_EQ(vinculos->Aceita(Codigo(QString(vinculo))), aceito) << vinculo;
    // A list without links takes every link.
    (*documento)[0].Set("CONTAS", " ; ");
    SAVE_XML_DB(Dm().Conexao(), *documento, kVinculosDoPiaui);
    EXPECT_TRUE(VinculosDoDocumento(Dm().Conexao(), kVinculosDoPiaui)->Aceita(Codigo(QString("0305"))));
}

} // namespace
} // namespace fiscal_reports::rgf1
