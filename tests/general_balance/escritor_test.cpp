// The annual file's writer and the table of annexes, without books.
#include "general_balance/xml/escritor.h"

#include "general_balance/tabela.h"

#include <QXmlStreamReader>

#include <gmock/gmock.h>

namespace general_balance {
namespace {

using testing::ElementsAre;

// Every text of the file, as an independent parser reads it back.
QStringList TextosLidos(const QByteArray& bytes) {
    QXmlStreamReader leitor(bytes);
    QStringList textos;
    while (!leitor.atEnd())
        if (leitor.readNext() == QXmlStreamReader::Characters && !leitor.isWhitespace())
            textos << leitor.text().toString().trimmed();
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    return textos;
}

TEST(XmlDoBalanco, EscapaCadaTextoUmaVezEGuardaOQueOLatin1NaoTem) {
    const QString titulo = QString::fromUtf8("Saúde & Educação <“FUNDEB”> — 60%");
    lrf::Anexo anexo({.numero = 5,
                      .descricao = "Anexo 5 - BG",
                      .tipo = 3,
                      .informacaoAdicional = QString(),
                      .notaExplicativa = "Primeira linha & nota\nSegunda"});
    anexo.NovoGrupo(1, "Grupo 1");
    anexo.CriaLinha(1, {{lrf::Tag::Descricao, titulo + QChar(0x01)}, {lrf::Tag::Coluna, "1500.0"}});
    XmlDoBalanco xml(Codificacao::Latin1, "tribunal.example");
    xml.EscreveAnexo(anexo);
    const QByteArray bytes = xml.Fecha();

    EXPECT_TRUE(bytes.contains("&#8220;FUNDEB&#8221;")) << "curly quotes beyond Latin-1 become references";
    EXPECT_TRUE(bytes.contains("Sa\xFA"
                               "de &amp; Educa\xE7\xE3o &lt;"));
    EXPECT_THAT(TextosLidos(bytes), ElementsAre("5", "Anexo 5 - BG", "3", "1", "Grupo 1", "1", titulo, "1500.0",
                                                "Primeira linha & nota\nSegunda"));
    const QStringList linhas = QString::fromLatin1(bytes).split("\r\n");
    EXPECT_EQ(linhas.value(2), "    <anexo>");
    EXPECT_EQ(linhas.value(6), "        <informacaoAdicional></informacaoAdicional>");
    EXPECT_EQ(linhas.value(10), "            <linha>");
    EXPECT_EQ(linhas.value(11), "                <numero>1</numero>");
    EXPECT_THAT(linhas.mid(16, 3),
                ElementsAre("        <notaExplicativa>", "            Primeira linha &amp; nota", "Segunda"));
    EXPECT_TRUE(bytes.endsWith("    </anexo>\r\n</lrf>\r\n"));
}

TEST(XmlDoBalanco, SemAnexosTemTresLinhas) {
    XmlDoBalanco xml(Codificacao::Latin1, "www.tce.ms.gov.br");
    EXPECT_EQ(xml.Fecha(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\r\n"
                           "<lrf xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xsi:schemaLocation=\"http://www.tce.ms.gov.br/xsds/lrf.xsd\">\r\n</lrf>\r\n");
}

TEST(XmlDoBalanco, FormasDosNumeros) {
    struct Caso {
        Currency valor;
        const char* zeroPontoZero;
        const char* duasCasas;
        const char* curto;
    };
    const Caso casos[] = {
        {Currency::FromInteger(1500), "1500.0", "1500.00", "1500"},
        {Currency::FromScaled(15005, 1), "1500.5", "1500.50", "1500.5"},
        {Currency::FromScaled(1234567, 3), "1234.57", "1234.57", "1234.567"},
        {-Currency::FromScaled(34, 1), "-3.4", "-3.40", "-3.4"},
        {Currency(), "0.0", "0.00", "0.00"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(ValorZeroPontoZero(caso.valor), caso.zeroPontoZero);
        EXPECT_EQ(ValorDuasCasas(caso.valor), caso.duasCasas);
        EXPECT_EQ(ValorCurto(caso.valor), caso.curto);
    }
}

QStringList Numeros(const std::vector<const DefinicaoDoAnexo*>& lista) {
    QStringList numeros;
    for (const DefinicaoDoAnexo* anexo : lista)
        numeros << anexo->numero;
    return numeros;
}

TEST(TabelaDeAnexos, ListasPorTipoDeEntidade) {
    const TabelaDeAnexos tabela = Anexos();
    EXPECT_THAT(Numeros(ListaDeAnexos(tabela, "02", false, true)),
                ElementsAre("01", "02", "04", "08", "09", "12", "13", "14", "14b", "16", "17", "20", "21", "22", "25",
                            "27", "28", "34", "35", "247"));
    EXPECT_FALSE(Numeros(ListaDeAnexos(tabela, "02", false, false)).contains("25"));
    EXPECT_THAT(Numeros(ListaDeAnexos(tabela, "04", false, false)), ElementsAre("01", "18", "34"));
    EXPECT_THAT(
        Numeros(ListaDeAnexos(tabela, "09", false, false)),
        ElementsAre("02", "04", "07", "08", "11", "12", "13", "14", "14b", "15", "16", "17", "34", "35", "247"));
    EXPECT_THAT(Numeros(ListaDeAnexos(tabela, "13", true, false)), ElementsAre("01", "11", "12", "13"));
    EXPECT_TRUE(ListaDeAnexos(tabela, "13", false, false).empty());
    EXPECT_EQ(ListaDeAnexos(tabela, "00", false, false).size(), 37U); // 38 with annex 25
    EXPECT_EQ(ListaDeAnexos(tabela, "06", false, false).size(), 18U + 12U);

    const DefinicaoDoAnexo& anexo09 = *AnexoPorNumero(tabela, u"09");
    EXPECT_EQ(anexo09.Legenda("02"), "XML 09 - Anexo 29 - Demonstrativo de Abertura de Créditos Adicionais");
    EXPECT_TRUE(anexo09.SeHouver("00"));
    EXPECT_TRUE(AnexoPorNumero(tabela, u"23")->Legenda("00").contains(QString::fromUtf8("Exercício\u00A0(Se Houver)")));
}

TEST(TabelaDeAnexos, NumeroDoAnexoNoNomeOuNaLegenda) {
    const TabelaDeAnexos tabela = Anexos();
    const std::pair<const char*, const char*> casos[] = {
        {"BG_XML_14b_0003.XML", "14b"},  {"BG_XML_14_0003.XML", "14"},  {"BG_XML_188_G1_0000.XML", "188"},
        {"BG_XML_18_0000.XML", "18"},    {"XML 247 - Subanexo", "247"}, {"XML 24 - Relação", "24"},
        {"BG_XML_05_G9_0001.XML", "05"}, {"XML 189 - Anexo 3", "189"},
    };
    for (const auto& [nome, numero] : casos) {
        const DefinicaoDoAnexo* anexo = AnexoDoNome(tabela, nome);
        ASSERT_NE(anexo, nullptr) << nome;
        EXPECT_STREQ(anexo->numero, numero) << nome;
    }
    EXPECT_EQ(AnexoDoNome(tabela, "BG_XML_99_0000.XML"), nullptr);
    EXPECT_THAT(NomesDosDocumentos(*AnexoPorNumero(tabela, u"188"), "0000"),
                ElementsAre("BG_XML_188_G1_0000.XML", "BG_XML_188_G2_0000.XML"));
}

} // namespace
} // namespace general_balance
