// The general-balance screen as the accountant works it: generate, rescue, type, print, and the annual file.
#include "core/document_store.h"
#include "platform/files/file_io.h"
#include "platform/ui/widgets/grid.h"
#include "tests/e2e/support/app_test.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QXmlStreamReader>

namespace test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class TelaDoBalanco : public AppTest<Books::Small> {
protected:
    void AbreConsolidado() {
        Click("Balanço Geral/Balanço Geral");
        Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
        Type("EdCaminho", Output());
    }
    QStringList Arquivos() {
        Click("Geração de Arquivos");
        QStringList linhas;
        for (const Row& linha : Find<ui::TZUVADBGridConsulta>("lstArqs")->Model().Rows())
            linhas << linha.Text("ARQUIVO");
        return linhas;
    }
    QByteArray Anual() { return ReadWholeFile(Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml")); }
    std::string Mensagens() { return TakeMessages().join(" || ").toStdString(); }

    // The numbers of the annex elements, as an independent parser reads them.
    static QStringList NumerosDosAnexos(const QByteArray& xml) {
        QXmlStreamReader leitor(xml);
        QStringList numeros;
        QStringList caminho;
        while (!leitor.atEnd()) {
            leitor.readNext();
            if (leitor.isStartElement()) {
                caminho << leitor.name().toString();
                if (caminho.size() >= 2 && caminho[caminho.size() - 2] == u"anexo" && leitor.name() == u"numero")
                    numeros << leitor.readElementText(), caminho.removeLast();
            } else if (leitor.isEndElement()) {
                caminho.removeLast();
            }
        }
        EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
        return numeros;
    }
};

TEST_F(TelaDoBalanco, GeradoEResgatadoEscrevemOMesmoArquivo) {
    Start();
    AbreConsolidado();
    Screenshot("bg_aberta");
    WillAnswer("Validar informações do XMLs gerados ?", "Sim");
    Click("Gerar Anexos");
    const std::string fimDaGeracao = Mensagens();
    EXPECT_THAT(fimDaGeracao, HasSubstr("XMLs individuais dos anexos gerados!"));
    Screenshot("bg_gerado");
    Click("Gerar XML BG");
    EXPECT_THAT(Mensagens(), HasSubstr("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml"));
    const QByteArray gerado = Anual();
    ASSERT_FALSE(gerado.isEmpty());
    const QStringList numeros = NumerosDosAnexos(gerado);
    EXPECT_THAT(numeros, Contains("247"));

    Click("Sair (Esc)");
    QFile::remove(Output("BG_TCE_BALANCETE-CONSOLIDADO_0000.xml"));
    AbreConsolidado();
    WillAnswer("Validar informações do XMLs gerados ?", "Sim");
    Click("Resgatar Anexos");
    TakeMessages();
    const QStringList resgatados = Arquivos();
    for (const char* grupo : {"05", "15", "26", "188"})
        EXPECT_THAT(resgatados, Contains(QString("BG_XML_%1_G1_0000.XML").arg(grupo)));
    EXPECT_THAT(resgatados, Not(Contains(QString("BG_XML_14b_0000.XML"))));
    Screenshot("bg_resgatado");
    Click("Gerar XML BG");
    TakeMessages();
    EXPECT_EQ(Anual(), gerado);
}

TEST_F(TelaDoBalanco, SemPastaNemDiarioFinalizadoOsBloqueiosVaoParaAsValidacoes) {
    Execute("DELETE FROM FINAL");
    Start();
    Click("Balanço Geral/Balanço Geral");
    Select("Tipo de Geração", "BALANCETE-CONSOLIDADO");
    Type("EdCaminho", Output("nao_existe"));
    Click("Gerar Anexos");
    const QString memo = Find<QPlainTextEdit>("BGMemoValidacoes")->toPlainText();
    EXPECT_THAT(memo.toStdString(), HasSubstr("não encontrado ou inacessível!"));
    EXPECT_THAT(memo.toStdString(), HasSubstr("SELECT * FROM FINAL\nAnexos do Balanço - Diário não esta finalizado!!!"));
    EXPECT_TRUE(Arquivos().isEmpty());
    Screenshot("bg_validacoes");
}

} // namespace
} // namespace test
