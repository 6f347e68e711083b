#include "core/print/print.h"

#include "core/document_store.h"
#include "core/print/entity_groups.h"
#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "tests/support/suite.h"

#include <QBuffer>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

const Assinaturas kAssinaturas{{{true, "Maria da Conceição", "Prefeita Municipal", "111.444.777-35"},
                                {false, "José Afastado", "Tesoureiro", ""},
                                {true, "João Araújo", "Contador", "529.982.247-25"}}};

class Impressao : public BareBooksTest {
protected:
    Impressao() {
        Execute("UPDATE CADCLI SET CLNT1 = 'Município de Teste', ENDERE = 'Praça Um, 1', CGC = '01.000.000/0001-00', "
                "EMPRESA = 1, DATAHORAREL = 'N'");
        Execute("DELETE FROM LOGO");
        Execute("DELETE FROM TABEMPRESA");
        Insert("TABEMPRESA (EMPRESA, NOME, ENDERECO, CGC, MNOME, COD_TCE)", {{1, "Prefeitura", "Rua A", "11", "F", "7"},
                                                                             {2, "Câmara", "Rua B", "22", "T", "8"},
                                                                             {3, "Fundo", "Rua C", "33", "T", {}}});
        XML_DB_DELETE(Db(), "ASSINATURA_RELATORIO.XML");
    }

    Relatorio Amostra() {
        Table linhas({{"GRUPO"},
                      {"NOME"},
                      {"INSCR", FieldType::Money},
                      {"BAIXA", FieldType::Money},
                      {"SALDO", FieldType::Money}});
        linhas.AppendValues({"RESTOS A PAGAR", "EXERCÍCIO 2018", 1500_brl, 250.25_brl, 1249.75_brl});
        linhas.AppendValues({"RESTOS A PAGAR", "EXERCÍCIO 2019", 10_brl, 0_brl, 10_brl});
        linhas.AppendValues({"DEPÓSITOS", "Cauções", 0_brl, 9.75_brl, -9.75_brl});
        Relatorio relatorio(Dm(), ":/tests/core/print/sample.layout");
        relatorio.Add("Linhas", std::move(linhas));
        relatorio.Set("Periodo", "Dezembro (31/12/2020)");
        return relatorio;
    }

    const report::Document& ImprimeComLayoutPadrao() {
        Relatorio relatorio = Amostra();
        CarregarLayoutPadrao(Dm(), "FrmAmostra", relatorio);
        ImprimirRelatorioPadrao(Dm(), relatorio);
        return printed.Last();
    }

    void GuardaLayout(int codigo, const char* nome, const char* padrao, const QByteArray& layout) {
        Insert("RB_RELATORIOS (CODIGO, NOMELAYOUT, NOME, PADRAO, LAYOUT)",
               {{codigo, "FrmAmostra", nome, padrao, layout}});
    }

    bool ImprimiuLogo() {
        return std::ranges::any_of(printed.Last().pages[0].strips, [](const report::Strip& strip) {
            return std::ranges::any_of(strip.boxes, [](const report::Box& box) { return !box.image.isNull(); });
        });
    }
};

QByteArray Bitmap() {
    QImage imagem(40, 48, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    QBuffer bytes;
    imagem.save(&bytes, "BMP");
    return bytes.data();
}

// Several notes at once, each as LeNota reads it alone: of two keys and two types, one of them not stored.
TEST_F(Impressao, VariasNotasLidasJuntasComoCadaUma) {
    Insert("DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, RTF)", {{17, 1000, "202012102", R"({\rtf1 Nota {\b 17}.\par})"},
                                                         {18, 1000, "202012102", "Nota 18"},
                                                         {17, 1000, "202012103", "Outra entidade"},
                                                         {17, 1, "202012102", "Outro tipo"}});
    const std::vector<ChaveNota> chaves{{18, 1000, "202012102"}, {17, 1000, "202012102"}, {17, 1000, "202012103"},
                                        {17, 1, "202012102"},    {19, 1000, "202012102"}, {18, 1000, "202012102"}};
    const std::vector<std::optional<QString>> notas = LeNotas(Db(), chaves);
    ASSERT_EQ(notas.size(), chaves.size());
    for (std::size_t i = 0; i < chaves.size(); ++i)
        EXPECT_EQ(notas[i], LeNota(Db(), chaves[i])) << i;
    EXPECT_EQ(TextoDaNota(notas[1]), "Nota 17.");
    EXPECT_EQ(notas[4], std::nullopt);
}

TEST_F(Impressao, OEstiloDaCasaTrazEntidadeNotaEAssinaturas) {
    Insert("LOGO (LOGO, MOSTRA)", {{Bitmap(), "S"}});
    Insert(
        "DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, RTF)",
        {{17, 1000, "202012102", R"({\rtf1\qj Saldo {\b conferido} em a\'e7\'e3o fiscal.\par Sem ressalvas.\par})"}});
    Relatorio relatorio = Amostra();
    relatorio.SetCabecalho(Retorna_Entidade(Dm(), 2));
    relatorio.SetAssinaturas(kAssinaturas);
    relatorio.SetDataAssinatura("31 de Dezembro de 2020");
    relatorio.SetNota(LeNota(Db(), {17, 1000, "202012102"}).value());
    RBPrint(Dm(), relatorio);

    EXPECT_THAT(PageLines(printed.Last()),
                ElementsAre("Câmara  (Cód. TCE - 8)|Exercício: 2020", "Rua B|Anexo 17", "CNPJ: 22",
                            "DEMONSTRATIVO DA DÍVIDA FLUTUANTE", "Dezembro (31/12/2020)", "CONSOLIDADO|R$ 1,00",
                            "Títulos|Movimento do período|Saldo seguinte", "Inscrição|Baixa", "RESTOS A PAGAR",
                            "EXERCÍCIO 2018|1.500,00|250,25|1.249,75", "EXERCÍCIO 2019|10,00|0,00|10,00",
                            "Sub-total|1.510,00|250,25|1.259,75", "DEPÓSITOS", "Cauções|0,00|9,75|-9,75",
                            "Sub-total|0,00|9,75|-9,75", "T O T A L|1.510,00|260,00|1.250,00", "NOTA EXPLICATIVA",
                            "Saldo conferido em ação fiscal.\nSem ressalvas.", "31 de Dezembro de 2020",
                            "Maria da Conceição|João Araújo", "Prefeita Municipal|Contador",
                            "111.444.777-35|529.982.247-25", "Página 1 de 1"));
    EXPECT_TRUE(ImprimiuLogo());
    EXPECT_EQ(LeTextoDaNota(Db(), {17, 1000, "202012102"}), "Saldo conferido em ação fiscal.\nSem ressalvas.");
    EXPECT_EQ(LeTextoDaNota(Db(), {17, 1000, "202012101"}), std::nullopt);
}

// A taxpayer number kept as bare digits prints punctuated; one typed with its punctuation, or that is neither a CPF
// nor a CNPJ, prints as it was kept.
TEST_F(Impressao, CpfECnpjSemPontuacaoSaemPontuados) {
    Execute("UPDATE TABEMPRESA SET CGC = ' 11222333000181 ' WHERE EMPRESA = 2");
    GravaAssinaturas(Dm(), 2,
                     {{{true, "Maria", "Prefeita", "11144477735"},
                       {true, "José", "Tesoureiro", "529.982.247-25"},
                       {true, "João", "Contador", "1114447773"}}});
    Relatorio relatorio = Amostra();
    relatorio.SetCabecalho(Retorna_Entidade(Dm(), 2));
    relatorio.SetAssinaturas(*VerificaAssinatura(Dm(), 2));
    RBPrint(Dm(), relatorio);

    const QStringList linhas = PageLines(printed.Last());
    EXPECT_THAT(linhas, testing::Contains("CNPJ: 11.222.333/0001-81"));
    EXPECT_THAT(linhas, testing::Contains("111.444.777-35|529.982.247-25|1114447773"));
}

TEST_F(Impressao, OLogoSegueMostraEQuebradoCustaSoUmAviso) {
    Insert("LOGO (LOGO, MOSTRA)", {{QByteArray("\x01\x00\x00\x01....", 8) + Bitmap(), "N"}});
    Relatorio relatorio = Amostra();
    ImprimirRelatorioPadrao(Dm(), relatorio);
    EXPECT_FALSE(ImprimiuLogo());
    relatorio.MostraLogo(true);
    ImprimirRelatorioPadrao(Dm(), relatorio);
    EXPECT_TRUE(ImprimiuLogo());

    Execute("UPDATE LOGO SET LOGO = :logo, MOSTRA = 'S'", {{"logo", Bitmap().left(20)}});
    ImprimirRelatorioPadrao(Dm(), Amostra());
    EXPECT_THAT(AmountsWith(printed.Last(), "T O T A L"), ElementsAre(1510_brl, 260_brl, 1250_brl));
    EXPECT_THAT(messages.Shown(), ElementsAre(HasText("logotipo")));
}

TEST_F(Impressao, OCabecalhoEDaEntidadeOuDoCliente) {
    const Cabecalho cliente{"Município de Teste", "Praça Um, 1", "01.000.000/0001-00"};
    const Cabecalho prefeitura{"Prefeitura", "Rua A", "11"};
    for (const int entidade : {0, 1, 99})
        EXPECT_EQ(Retorna_Entidade(Dm(), entidade), cliente) << entidade;
    EXPECT_EQ(Retorna_Entidade(Dm(), 3), (Cabecalho{"Fundo", "Rua C", "33"}));
    for (const int entidade : {0, 1, 99})
        EXPECT_EQ(PreencheCdsCabecalho(Dm(), entidade), prefeitura) << entidade;
    EXPECT_EQ(PreencheCdsCabecalho(Dm(), 2).nome, "Câmara");
}

TEST_F(Impressao, UmGrupoVazioNaoDaCondicao) {
    Insert("TABEMPGRUPO (GRUPO, DESCRICAO)", {{70, "Indireta"}, {71, "Vazio"}});
    Insert("TABEMPREL (GRUPO, EMPRESA)", {{70, 3}, {70, 2}});
    EXPECT_THAT(ACHA_GRUPO(Db(), 70), ElementsAre(2, 3));
    EXPECT_THAT(Lines("SELECT NOME FROM TABEMPRESA WHERE :grupo ORDER BY 1",
                      {{"grupo", ACHA_GRUPO_XML(Db(), "EMPRESA", 70).value()}}),
                ElementsAre("Câmara", "Fundo"));
    EXPECT_FALSE(ACHA_GRUPO_XML(Db(), "EMPRESA", 71));
}

TEST_F(Impressao, SemAssinaturasOfereceDefiniLas) {
    GravaAssinaturas(Dm(), 1, {});
    GravaAssinaturas(Dm(), 12, {});
    GravaAssinaturas(Dm(), 1, kAssinaturas);
    EXPECT_EQ(LOAD_XML_DB(Db(), "ASSINATURA_RELATORIO.XML")->RowCount(), 2);
    EXPECT_EQ(VerificaAssinatura(Dm(), 1), kAssinaturas);

    messages.WillAnswer("Entidade: \"2\"", false);
    EXPECT_EQ(VerificaAssinatura(Dm(), 2), Assinaturas{});
    EXPECT_THAT(printed.signatureDialogs, IsEmpty());

    messages.WillAnswer("Entidade: \"0\"", true);
    EXPECT_EQ(VerificaAssinaturaDoAnexo(Dm(), 0), std::nullopt);
    EXPECT_THAT(printed.signatureDialogs, ElementsAre(0));
}

TEST_F(Impressao, OLayoutPadraoSubstituiOOriginal) {
    // One report printed again and again, as a module that keeps it does.
    Relatorio relatorio = Amostra();
    const auto imprime = [&]() -> const report::Document& {
        CarregarLayoutPadrao(Dm(), "FrmAmostra", relatorio);
        ImprimirRelatorioPadrao(Dm(), relatorio);
        return printed.Last();
    };
    GuardaLayout(1, "Antigo", "N", "summary | antigo");
    EXPECT_TRUE(Prints(imprime(), "T O T A L"));

    GuardaLayout(2, "Curto", "S", "summary | curto");
    EXPECT_THAT(PageLines(imprime()), ElementsAre("curto"));
    EXPECT_THAT(printed.layoutsOffered, IsEmpty());

    GuardaLayout(3, "Resumo", "S", "summary | Situa\xe7\xe3o: {sum(Linhas.SALDO)}");
    printed.layoutToChoose = "Resumo";
    EXPECT_THAT(PageLines(imprime()), ElementsAre("Situação: 1.250,00"));
    EXPECT_THAT(printed.layoutsOffered, ElementsAre("Curto", "Resumo"));

    printed.layoutToChoose.clear();
    EXPECT_TRUE(Prints(imprime(), "T O T A L"));
    printed.layoutToChoose = "Curto";
    EXPECT_THAT(PageLines(imprime()), ElementsAre("curto"));
    Execute("UPDATE RB_RELATORIOS SET PADRAO = 'N'");
    EXPECT_TRUE(Prints(imprime(), "T O T A L"));
}

TEST_F(Impressao, UmLayoutGuardadoInutilCustaUmAvisoEFicaComoEsta) {
    const std::pair<QByteArray, const char*> casos[] = {
        {QByteArray("TPF0\x09\x00\xff", 7), "O layout \"Meu\" está em um formato que este programa não lê."},
        {"object Relatorio\n  Nome = 1\nend", "Layout Meu, linha 1"},
        {"summary | {SUMIU}", "Layout Meu, linha 1: o campo \"SUMIU\" não existe."},
        {"summary | Página {page}", "Layout Meu, linha 1: o número da página só existe"},
    };
    qsizetype avisos = 0;
    for (const auto& [layout, aviso] : casos) {
        Execute("DELETE FROM RB_RELATORIOS");
        GuardaLayout(1, "Meu", "S", layout);
        EXPECT_TRUE(Prints(ImprimeComLayoutPadrao(), "T O T A L"));
        EXPECT_THAT(messages.Shown().mid(avisos++), ElementsAre(HasText(aviso)));
        EXPECT_EQ(Scalar("SELECT LAYOUT FROM RB_RELATORIOS WHERE PADRAO = 'S'").Bytes(), layout);
    }
    EXPECT_THROW(ImprimirRelatorioPadrao(Dm(), Relatorio(Dm(), ":/tests/core/print/sample.layout")), Error);
}

TEST_F(Impressao, UmLayoutExportadoEEditadoVoltaComoPadrao) {
    Relatorio relatorio = Amostra();
    CarregarLayoutPadrao(Dm(), "FrmAmostra", relatorio);
    const QString arquivo = Output("Meu.rtm");
    ExportaLayout(relatorio, arquivo);
    ImportaLayout(Dm(), relatorio, arquivo);
    WriteFileSafely(
        arquivo, "\xef\xbb\xbf" + ReadWholeFile(arquivo).replace("T O T A L", "Total até o mês").replace("\n", "\r\n"));
    ImportaLayout(Dm(), relatorio, arquivo);
    WriteFileSafely(arquivo, "summary | {SUMIU}");
    EXPECT_THROW(ImportaLayout(Dm(), relatorio, arquivo), Error);

    EXPECT_THAT(Lines("SELECT NOMELAYOUT, NOME, PADRAO FROM RB_RELATORIOS"), ElementsAre("FrmAmostra|Meu|S"));
    EXPECT_TRUE(Prints(ImprimeComLayoutPadrao(), "Total até o mês|1.510,00"));
}

TEST_F(Impressao, ORodapeLevaOCarimboQuandoOClientePede) {
    Execute("UPDATE CADCLI SET DATAHORAREL = 'S'");
    Start(kMaster, Day(5, 3));
    EXPECT_THAT(LineWith(ImprimeComLayoutPadrao(), "Página").toStdString(),
                testing::MatchesRegex(R"(ZUVA - SICOM \([0-9.]+\) - 05/03/2020 [0-9]{2}:[0-9]{2}\|Página 1 de 1)"));
}

TEST_F(Impressao, PublicarDeNovoSubstituiOPublicado) {
    SALVA_WEB(Dm(), "LOA_1", "Sem portal", Amostra(), "Anexos");
    Execute("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = 'https://portal.example' WHERE EMPRESA = 1");
    for (const auto& [titulo, resposta] : {std::pair("Primeiro", true), {"&Segundo", true}, {"Recusado", false}}) {
        messages.WillAnswer("Portal da Transparência", resposta);
        SALVA_WEB(Dm(), "LOA_1", titulo, Amostra(), "Anexos");
    }
    EXPECT_THAT(Lines("SELECT EMPRESA, EXERCICIO, GRUPO, SUBGRUPO, ITEM, TITULO, SIGLA FROM TAB_TRANSP_WEB"),
                ElementsAre("1|2020|PLANEJAMENTO|LOA|Anexos|Segundo|LOA_1"));
    EXPECT_TRUE(Scalar("SELECT ARQUIVO FROM TAB_TRANSP_WEB").Bytes().trimmed().endsWith("%%EOF"));
}

} // namespace
