#include "op_fr/gerador_op.h"

#include "op_fr/gerador_fr.h"
#include "platform/files/file_io.h"
#include "tests/op_fr/entrega_lida.h"
#include "tests/support/pasta.h"
#include "tests/support/raises.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GeradorOP : public BareBooksTest {
protected:
    void Entidades(const std::vector<std::vector<Value>>& linhas) {
        Insert("TABEMPRESA (EMPRESA, NOME, CODLO_TCE)", linhas);
    }
    QStringList Arquivos(const QString& pasta = {}) { return QDir(Output(pasta)).entryList(QDir::Files); }
};

TEST_F(GeradorOP, EscreveOsAnexosNaOrdemEUmArquivoPorUnidade) {
    Entidades({{1, "Prefeitura", "12345"}, {2, "Sem código", Value()}, {3, "Câmara", "67890"}});
    const Relato relato = GeraOP(*this);

    EXPECT_THAT(Arquivos(), ElementsAre("12345.XML", "67890.XML", "OpAnual.XML"));
    const ArquivoLido anual(Output("OpAnual.XML"));
    EXPECT_EQ(anual.Numeros().join(' '), "2 3 4 5 6 7 9 10 11 12 13 15 16 18 19 20 21 23 35");
    EXPECT_EQ(anual.Anexo(12).campos["descricao"], "Anexo 12 - LDO");
    EXPECT_EQ(anual.Anexo(13).campos["descricao"], "Anexo 13 - LOA");
    EXPECT_THAT(ArquivoLido(Output("67890.XML")).Numeros(), ElementsAre("14", "17"));

    EXPECT_EQ(relato.progresso.size(), 23);
    EXPECT_EQ(relato.progresso.first(), "0/23");
    EXPECT_EQ(relato.progresso.last(), "22/23");
    EXPECT_EQ(relato.rotulos.last(), "Gerando Anexo 17 - UG 67890 Câmara (2 de 2)");
    EXPECT_EQ(relato.status["1/0"], "GS");
    EXPECT_EQ(relato.status["23/0"], "GE");
    EXPECT_EQ(relato.status["14/3"], "GS");
    EXPECT_FALSE(relato.status.contains("14/2"));
}

// Counts the annexes begun, and cancels at the given one, as the screen's cancel does at its next report.
class CancelaNoAnexo : public op_fr::Acompanhamento {
public:
    explicit CancelaNoAnexo(int cancelaEm = 0) : cancelaEm_(cancelaEm) {}

    void AtualizaStatus(int /*anexo*/, int /*empresa*/, op_fr::Situacao situacao) override {
        if (situacao == op_fr::Situacao::Gerando && ++comecados == cancelaEm_)
            throw Cancelled();
    }

    int comecados = 0;

private:
    int cancelaEm_;
};

// At a quarter, half and three quarters of a run on books changed since the earlier one.
TEST(GeradorOPNaDemo, CancelarEmQualquerPontoDeixaAEntregaAnteriorByteAByte) {
    Suite suite(Books::Small);
    op_fr::GeradorOP gerador(suite.Dm());
    CancelaNoAnexo conta;
    gerador.GeraArquivos(suite.Output(), conta);
    const auto anterior = ArquivosDaPasta(suite.Output(), Ocultos::Incluidos);
    ASSERT_GT(anterior.size(), 2);
    suite.Execute("UPDATE RECORC SET TOTOR = TOTOR + 1");

    for (const int anexo : {conta.comecados / 4, conta.comecados / 2, conta.comecados * 3 / 4}) {
        CancelaNoAnexo cancela(anexo);
        EXPECT_THROW(gerador.GeraArquivos(suite.Output(), cancela), Cancelled) << anexo;
        EXPECT_EQ(ArquivosDaPasta(suite.Output(), Ocultos::Incluidos), anterior) << anexo;
    }
    gerador.GeraArquivos(suite.Output(), conta);
    const auto nova = ArquivosDaPasta(suite.Output(), Ocultos::Incluidos);
    EXPECT_EQ(nova.size(), anterior.size());
    EXPECT_NE(nova, anterior);
}

TEST_F(GeradorOP, DocumentoEhBemFormadoQualquerQueSejaANota) {
    Entidades({{1, "Prefeitura", "1"}});
    Insert("TCEMS_NOTA_EXPL (XML, NOTA)", {{17, "Água & <luz> \"já\"\x01\x1b ]]>"}});
    GeraOP(*this);

    const QString xml = QString::fromUtf8(ReadWholeFile(Output("1.XML")));
    EXPECT_TRUE(xml.startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<lrf xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.tce.ms.gov.br/xsds/lrf.xsd">
  <anexo>
    <numero>14</numero>)"));
    EXPECT_EQ(xml.sliced(xml.lastIndexOf("  <anexo>")), R"(  <anexo>
    <numero>17</numero>
    <descricao>Anexo 17 - LOA</descricao>
    <tipo>4</tipo>
    <grupo>
      <numero>1</numero>
      <descricao>Grupo 1</descricao>
    </grupo>
    <notaExplicativa>Água &amp; &lt;luz&gt; &quot;já&quot; ]]&gt;</notaExplicativa>
  </anexo>
</lrf>
)");
    EXPECT_FALSE(ArquivoLido(Output("1.XML")).Anexo(14).campos.contains("notaExplicativa"));
}

TEST_F(GeradorOP, PastaExistenteEhSemprePastaESoOArquivoAnualLevaONomeDado) {
    Entidades({{1, "Prefeitura", "12345"}});
    QDir(Output()).mkdir("envio.XML");
    GeraOP(*this, Output("envio.XML"));
    EXPECT_THAT(Arquivos("envio.XML"), ElementsAre("12345.XML", "OpAnual.XML"));

    GeraOP(*this, Output("entrega.XML"));
    EXPECT_THAT(Arquivos(), ElementsAre("12345.XML", "entrega.XML"));
    EXPECT_TRUE(ArquivoLido(Output("entrega.XML")).Numeros().contains("35"));

    EXPECT_THAT([&] { GeraOP(*this, Output("entrega.xml")); }, Raises("entrega.xml\": a pasta não existe"));
}

TEST_F(GeradorOP, CodigoQueNaoEhNomeDeArquivoOuQueSeRepeteEhErro) {
    Entidades({{1, "Prefeitura", "77"},
               {2, "Câmara", "77"},
               {3, "Fundo", "../fora"},
               {4, "Água", "a\\b"},
               {5, "Saúde", "opanual"},
               {6, "Obras", "NUL"}});
    Insert("RECORC (FICHA, EMPRESA, CODRE, TOTOR)", {{1, 2, "9990.00.0.0.00", 5}});
    const Relato relato = GeraOP(*this);

    EXPECT_THAT(Arquivos(), ElementsAre("77.XML", "OpAnual.XML"));
    EXPECT_FALSE(QFile::exists(Output("../fora.XML")));
    EXPECT_EQ(ArquivoLido(Output("77.XML")).Anexo(14).Grupo(1).Linha("TOTAL").Valor(1), 5_brl);
    const QStringList erros = relato.Erros(14);
    ASSERT_EQ(erros.size(), 5);
    EXPECT_THAT(erros[0].toStdString(), HasSubstr("\"77\" da entidade 2 - Câmara já foi usado"));
    EXPECT_THAT(erros[1].toStdString(), HasSubstr("\"../fora\" da entidade 3 - Fundo não serve"));
    EXPECT_EQ(relato.status["14/1"], "GS");
    EXPECT_EQ(relato.status["14/2"], "GE");
    EXPECT_EQ(relato.status["14/3"], "E");
}

TEST_F(GeradorOP, FalhaDoBancoDeixaOArquivoAnterior) {
    WriteFileSafely(Output("OpAnual.XML"), "anterior");
    Execute("DROP TABLE EVDES");
    EXPECT_THAT([&] { GeraOP(*this); }, Raises("EVDES"));
    EXPECT_EQ(ReadWholeFile(Output("OpAnual.XML")), "anterior");
}

// A stored amount that no amount holds stops the delivery, leaving the earlier file, with the annex and line.
TEST_F(GeradorOP, UmValorForaDosLimitesDizOAnexoEALinha) {
    Entidades({{1, "Prefeitura", "1"}});
    WriteFileSafely(Output("OpAnual.XML"), "anterior");
    Insert("LDO_RISCOS (ANO, COD, DESC1, VANO1)", {{2020, 2, "Demandas judiciais", 1e30}});
    EXPECT_THAT([&] { GeraOP(*this); }, Raises("Valor numérico fora dos limites.\nAnexo 11 "));
    EXPECT_THAT([&] { GeraOP(*this); }, Raises(", linha 1."));
    EXPECT_EQ(ReadWholeFile(Output("OpAnual.XML")), "anterior");
}

TEST_F(GeradorOP, CadaGeracaoComecaSemErros) {
    Relato relato;
    op_fr::GeradorOP gerador(Dm());
    gerador.GeraArquivos(Output(), relato);
    ASSERT_EQ(gerador.Erros().size(), 3);
    EXPECT_TRUE(gerador.Erros()[0].nomeDoAnexo.startsWith("LOA - Quadro das Dotações por Órgãos"));

    Insert("PARAMORC (LEI, DTLEI)", {{"1", Day(1, 12, 2019)}});
    gerador.GeraArquivos(Output(), relato);
    EXPECT_EQ(gerador.Erros().size(), 2);
}

TEST_F(GeradorOP, SoAtendeOExercicioDe2020) {
    Execute("UPDATE CADCLI SET MEXER = '2021'");
    EXPECT_THAT([&] { op_fr::GeradorOP{Dm()}; }, Raises("Exercício inválido para o OP neste módulo."));
    EXPECT_THAT([&] { op_fr::GeradorFR{Dm()}; }, Raises("Exercício inválido para o FR neste módulo."));
}

} // namespace
} // namespace test
