// The general balance's readers of what users bring, on damaged copies of samples: annex 19's fixed-width file,
// annex 47's sheet, and a note's rich text on its way into the annual file. Each reads or says in Portuguese what is
// wrong; the annual file stays well-formed. `SICOM_FUZZ_SECONDS=300 general_balance_tests --gtest_filter='Fuzz*'`
// tries each for five minutes (see mutation.h).

#include "general_balance/anexos/anexo_47.h"
#include "general_balance/tela/digitacao_do_anexo.h"
#include "general_balance/xml/escritor.h"
#include "platform/files/rich_text.h"
#include "platform/files/spreadsheet/workbook.h"
#include "tests/support/mutation.h"

#include <QXmlStreamReader>

#include <stdexcept>

namespace {

using namespace general_balance;

QByteArray LinhaDaReceita(int numero, const char* codigo, const char* descricao, const char* valor) {
    return (QString("%1").arg(numero, 10) + QString(codigo).leftJustified(14) + QString(descricao).leftJustified(86) +
            QString(valor).rightJustified(13) + QString("0,00").rightJustified(13).repeated(3) + "\r\n")
        .toLatin1();
}

TEST(Fuzz, ReceitaAnteriorDoAnexo19) {
    const std::vector<QByteArray> amostras{LinhaDaReceita(1, "1.0.0.0.00.0.0", "RECEITAS CORRENTES", "1.234.567,89") +
                                               LinhaDaReceita(2, "1.1.0.0.00.0.0",
                                                              "Impostos, Taxas e Contribui\xe7\xf5"
                                                              "es",
                                                              "-34,00") +
                                               "\r\n" + LinhaDaReceita(3, "TOTAL GERAL", "Total", "1.234.533,89"),
                                           LinhaDaReceita(10, "7.2.1.0.00.0.0", "Intra", "0,01")};
    test::Fuzz("receita19", amostras, {"\r\n", "\n", " ", ",", ".", "-", "TOTAL GERAL", "9999999999", "1e308"},
               [](const QByteArray& bytes) {
                   for (const tela::LinhaDaReceitaAnterior& linha : tela::LeReceitaAnterior(bytes))
                       if (linha.linhaDoArquivo < 1)
                           throw std::logic_error("a line numbered below 1");
               });
}

// The sheet's cells as the bytes give them: rows by line, cells by tab, a cell that reads as a number is one.
Worksheet Folha(const QByteArray& bytes) {
    Worksheet folha("Professores");
    const QList<QByteArray> linhas = bytes.split('\n');
    for (qsizetype linha = 0; linha < linhas.size() && linha < 2000; ++linha) {
        const QList<QByteArray> celulas = linhas[linha].split('\t');
        for (qsizetype coluna = 0; coluna < celulas.size() && coluna < 20; ++coluna) {
            bool numero = false;
            const double valor = celulas[coluna].toDouble(&numero);
            folha.SetCell(static_cast<int>(linha) + 1, static_cast<int>(coluna) + 1,
                          numero ? Value(valor) : Value(QString::fromUtf8(celulas[coluna])));
        }
    }
    return folha;
}

TEST(Fuzz, PlanilhaDoAnexo47) {
    const std::vector<QByteArray> amostras{
        "Matr\xc3\xad"
        "cula\tCPF\tNome\tCargo\tS\xc3\xa9rie\tLota\xc3\xa7\xc3\xa3o\tTotal\n"
        "101\t1234567890\tAna Paula\tProfessora\t1\xc2\xba ano\tEscola Norte\t1000.25\n"
        "\n"
        "102\t52998224725\tJo\xc3\xa3o\tDiretor\t\tEscola Sul\t2500\n",
        "7\t1e10\tX\tY\tZ\tW\t-0.5\n"};
    test::Fuzz("planilha47", amostras,
               {"\t", "\n",
                "Matr\xc3\xad"
                "cula",
                "1e308", "-", ".", "NaN", "inf"},
               [](const QByteArray& bytes) { ProfessoresDaPlanilhaXML47(Folha(bytes), 5); });
}

// A note's rich text, read as the annual file reads it, written as an annex's note: the file must stay XML.
TEST(Fuzz, NotaNoArquivoAnual) {
    const std::vector<QByteArray> amostras{
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}}\viewkind4\uc1\pard\qj\f0\fs20 Nota 1 - )"
        R"(Receita \'e7\'e3o & <tags> \u8220?aspas\u8221? \b negrito\b0\par\tab Linha\line fim\par})",
        R"({\rtf1{\uc2\u231\'3f\'3f}a\u1?b\u-1279 ?\plain\u65535?\u55357?\u56832? c\par})"};
    test::Fuzz("nota", amostras, {"{", "}", "\\", "\\u", "\\'", "\\uc", "\\par", "\\u0?", "\\u8?", "]]>", "&", "<"},
               [](const QByteArray& bytes) {
                   lrf::Anexo anexo({.numero = 21, .descricao = "Anexo 21 - BG", .tipo = 3});
                   anexo.Cabecalho().notaExplicativa = ReadRichText(QString::fromLatin1(bytes)).PlainText();
                   anexo.NovoGrupo();
                   anexo.CriaLinha("linha", {"1"});
                   XmlDoBalanco xml(Codificacao::Latin1, "www.tce.ms.gov.br");
                   xml.EscreveAnexo(anexo);
                   QXmlStreamReader leitor(xml.Fecha());
                   while (!leitor.atEnd())
                       leitor.readNext();
                   if (leitor.hasError())
                       throw std::logic_error("the annual file is no XML: " + leitor.errorString().toStdString());
               });
}

} // namespace
