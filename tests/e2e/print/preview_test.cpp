// The preview and the dialogs of printing, reached as a screen's job reaches them.

#include "core/configuration.h"
#include "core/print/print.h"
#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/files/zip.h"
#include "platform/ui/preview/page_view.h"
#include "platform/ui/preview/preview_window.h"
#include "tests/e2e/support/app_test.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QScopeGuard>
#include <QSpinBox>

namespace {

using namespace test;
using testing::ElementsAre;

class Preview : public AppTest<Books::Bare> {
protected:
    Preview() { Start(); }

    Relatorio Listagem(int linhas) {
        Table tabela({Field{"VALOR", FieldType::Money}});
        for (int i = 0; i < linhas; ++i)
            tabela.AppendValues({1000.25_brl});
        Relatorio relatorio(Dm(), ":/tests/e2e/print/listing.layout");
        relatorio.Add("Linhas", std::move(tabela));
        return relatorio;
    }

    void ImprimeEmUmJob(Relatorio relatorio) {
        ui::Job().Run([&](Progress&) {
            CarregarLayoutPadrao(Dm(), "FrmListagem", relatorio);
            ImprimirRelatorioPadrao(Dm(), relatorio);
        });
    }

    void ClickAndNameFile(const QString& button, const QString& path) {
        InNextDialog([this, path] {
            // Typing would open the list of completions.
            Find<QLineEdit>("fileNameEdit")->setText(path);
            Press(Qt::Key_Return);
        });
        Click(button);
    }
};

TEST_F(Preview, NavigatesZoomsAndSaves) {
    InNextDialog([&] {
        const auto* view = Find<ui::PageView>();
        EXPECT_EQ(view->Zoom(), 100);
        EXPECT_EQ(Find<QSpinBox>()->text(), "Página 1 de 3");
        Screenshot("preview");
        Click("Última página");
        Click("Página anterior");
        EXPECT_EQ(view->CurrentPage(), 2);
        Select("Zoom", "200%");
        EXPECT_EQ(Find<QSpinBox>()->text(), "Página 2 de 3");
        Screenshot("preview-zoomed");

        ClickAndNameFile("Salvar PDF...", Output("lista"));
        ClickAndNameFile("Salvar planilha...", Output("lista"));
        Click("Fechar (Esc)");
    });
    ImprimeEmUmJob(Listagem(150));

    EXPECT_TRUE(ReadWholeFile(Output("lista.pdf")).startsWith("%PDF"));
    EXPECT_THAT(ZipReader(Output("lista.xlsx")).Read("xl/worksheets/sheet1.xml"), HasText("<v>150037.5</v>"));
}

// Each kind of file opens where the last one went, at first in the user's documents, and the next run remembers it.
TEST_F(Preview, SavingOpensWhereTheLastFileOfItsKindWent) {
    const QByteArray casa = qgetenv("HOME");
    const auto restaura = qScopeGuard([&] { qputenv("HOME", casa); });
    qputenv("HOME", Output("casa").toUtf8());
    QDir().mkpath(Output("casa/Documents"));
    QDir().mkpath(Output("pdfs"));
    const auto abreEm = [&](const QString& botao, const QString& pasta) {
        InNextDialog([&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialogo);
            EXPECT_EQ(dialogo->directory().absolutePath(), pasta) << botao.toStdString();
            Screenshot("save-dialog");
            Press(Qt::Key_Escape);
        });
        Click(botao);
    };
    InNextDialog([&] {
        abreEm("Salvar PDF...", Output("casa/Documents"));
        ClickAndNameFile("Salvar PDF...", Output("pdfs/lista"));
        abreEm("Salvar PDF...", Output("pdfs"));
        abreEm("Salvar planilha...", Output("casa/Documents"));
        Click("Fechar (Esc)");
    });
    ImprimeEmUmJob(Listagem(2));

    EXPECT_TRUE(QFile::exists(Output("pdfs/lista.pdf")));
    const ui::RememberedFolders proximaVez(Dm().Config().Arquivo(Pasta::Documentos, "parSTN.ini"));
    EXPECT_EQ(proximaVez.Find("Documento PDF"), Output("pdfs"));
    EXPECT_EQ(proximaVez.Find("Planilha"), std::nullopt);
}

TEST_F(Preview, PrintsThePagesAskedFor) {
    ui::PreviewWindow window;
    window.Load(Listagem(150));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(Output("papel.pdf"));
    printer.setFromTo(2, 3);
    window.PrintOn(printer);
    EXPECT_EQ(ReadWholeFile(Output("papel.pdf")).count("/Type /Page\n"), 2);
}

TEST_F(Preview, CanBeCancelledWhileThePagesAreMade) {
    const Relatorio relatorio = Listagem(200'000);
    DuringNextJob([&] { Click("Cancelar"); });
    EXPECT_THROW(ImprimirRelatorioPadrao(Dm(), relatorio), Cancelled);
}

TEST_F(Preview, ImportedLayoutsAreShownAndOfferedNextTime) {
    InNextDialog([&] {
        ClickAndNameFile("Exportar...", Output("Completo"));
        ClickAndNameFile("Importar como padrão...", Output("Completo.rtm"));
        WriteFileSafely(Output("Resumo.rtm"), "summary | {count(Linhas)} empenhos");
        ClickAndNameFile("Importar como padrão...", Output("Resumo.rtm"));
        EXPECT_THAT(PageLines(Find<ui::PageView>()->Document()), ElementsAre("2 empenhos"));
        Click("Fechar (Esc)");
    });
    ImprimeEmUmJob(Listagem(2));

    InNextDialog([&] {
        Screenshot("layout-chooser");
        Press(Qt::Key_Down);
        Click("Usar este");
    });
    InNextDialog([&] {
        EXPECT_THAT(PageLines(Find<ui::PageView>()->Document()), ElementsAre("5 empenhos"));
        Click("Fechar (Esc)");
    });
    ImprimeEmUmJob(Listagem(5));
}

TEST_F(Preview, SignaturesDefinedOnTheSpotServeTheNextPrint) {
    WillAnswer("Deseja definir as assinaturas agora?", "Sim");
    InNextDialog([&] {
        Click("Imprimir");
        Type("Nome", "Maria da Conceição ");
        Type("Cargo", "Prefeita Municipal");
        Type("CPF", "111.444.777-35");
        Screenshot("signatures");
        Click("Gravar");
    });
    EXPECT_EQ(ui::Job().Run([&](Progress&) { return VerificaAssinatura(Dm(), 77); }), std::nullopt);
    EXPECT_EQ(VerificaAssinatura(Dm(), 77),
              (Assinaturas{{{true, "Maria da Conceição", "Prefeita Municipal", "111.444.777-35"}, {}, {}}}));
}

} // namespace
