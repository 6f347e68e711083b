// The typed sub-annex forms and the look-ups of the "Anexos" screen as they are drawn.
#include "platform/ui/widgets/check_list.h"
#include "platform/ui/widgets/gradient_band.h"
#include "tests/e2e/support/app_test.h"
#include "tests/support/pages.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace test {
namespace {

class FormulariosDeAnexos : public AppTest<Books::Small> {
protected:
    void SetUp() override {
        Start();
        Dm().SetImpressora(printed);
        Click("Anexos");
    }
};

// Every typed form heads its fields with a band shaded from teal at the top down to black, its heading in white bold.
TEST_F(FormulariosDeAnexos, TheTypedFormsHeadingStandsOnAShadedBand) {
    const std::pair<int, const char*> formularios[] = {{6, "Digitação do Anexo VII - RPPS"},
                                                       {7, "Digitação do Anexo VIII - RGPS INSS"},
                                                       {21, "Digitação do Anexo XXIV"},
                                                       {27, "Digitação do Anexo XXX"},
                                                       {31, "Digitação do Anexo XXXIV"}};
    for (const auto& [item, titulo] : formularios) {
        Find<ui::CheckList>("CheckAnexosINS")->Choose(item);
        InNextDialog([&, item = item, titulo = titulo] {
            auto* faixa = Find<ui::GradientBand>();
            auto* legenda = faixa->findChild<QLabel*>();
            EXPECT_EQ(legenda->text(), titulo);
            EXPECT_TRUE(legenda->font().bold());
            EXPECT_EQ(legenda->palette().color(QPalette::WindowText), QColor(Qt::white));
            // Across the form's whole width, at its top.
            EXPECT_EQ(faixa->mapTo(faixa->window(), QPoint()), QPoint());
            EXPECT_EQ(faixa->width(), faixa->window()->width());
            const QImage imagem = faixa->grab().toImage();
            const int x = imagem.width() - 3;
            const QColor topo = imagem.pixelColor(x, 0);
            const QColor base = imagem.pixelColor(x, imagem.height() - 1);
            EXPECT_LE(std::abs(topo.red() - 83) + std::abs(topo.green() - 166) + std::abs(topo.blue() - 167), 12)
                << topo.name().toStdString();
            EXPECT_LE(base.red() + base.green() + base.blue(), 24) << base.name().toStdString();
            for (int y = 1; y < imagem.height(); ++y)
                EXPECT_LE(imagem.pixelColor(x, y).green(), imagem.pixelColor(x, y - 1).green()) << y;
            // No band of one flat colour above it.
            for (const QLabel* outra : faixa->window()->findChildren<QLabel*>())
                EXPECT_FALSE(outra != legenda && outra->isVisible() && outra->text() == titulo);
            if (item == 6 || item == 21)
                Screenshot(QString("faixa_%1").arg(item));
            Click("Fechar");
        });
        Click("Digitação");
    }
}

// The node chosen in the search of links is painted in the pale gold of the current row of every typed list.
TEST_F(FormulariosDeAnexos, TheLinkSearchPaintsItsCurrentNodeGold) {
    InNextDialog([&] {
        auto* arvore = Find<QTreeWidget>("Vínculos");
        ASSERT_GT(arvore->topLevelItemCount(), 0);
        QTreeWidgetItem* codigo = arvore->topLevelItem(0)->child(0);
        ASSERT_NE(codigo, nullptr);
        arvore->setCurrentItem(codigo);
        QTest::qWait(20);
        Screenshot("pesquisa_vinculos");
        // Flat from its top to its bottom and from the branch to the text's end, with no frame over it.
        const QRect linha = arvore->visualItemRect(codigo);
        const QImage imagem = arvore->viewport()->grab().toImage();
        for (const QPoint ponto : {QPoint(2, linha.center().y()), QPoint(linha.left() + 1, linha.top()),
                                   QPoint(linha.left() + 1, linha.center().y()), linha.bottomRight() - QPoint(4, 0)})
            EXPECT_EQ(imagem.pixelColor((QPointF(ponto) * imagem.devicePixelRatio()).toPoint()).name(),
                      QColor(247, 222, 156).name())
                << ponto.x() << "," << ponto.y();
        Click("Cancela");
    });
    Click("Balancetes Mensais");
    Click("Pesquisa de Vínculos");
}

// The resolution's selection dialogs are wide enough for their captions in the title bar, beside the icon and the
// system's buttons, and the commitment selection for its heading on one line.
TEST_F(FormulariosDeAnexos, TheSelectionDialogsAreWiderThanTheirCaptions) {
    Click("Resolução 88/2018");
    const std::pair<int, const char*> dialogos[] = {{1, "Definições de Contratos para os Relatórios"},
                                                    {3, "Definições de Licitações para os Relatórios"},
                                                    {9, "Selecione o empenho"}};
    for (const auto& [item, legenda] : dialogos) {
        Find<ui::CheckList>("chkResolucao88")->Choose(item);
        InNextDialog([&, item = item, legenda = legenda] {
            QWidget* janela = QApplication::activeModalWidget();
            EXPECT_EQ(janela->windowTitle(), legenda);
            EXPECT_GE(janela->width(), QFontMetrics(QApplication::font()).horizontalAdvance(legenda) + 150) << item;
            if (item == 9) {
                auto* titulo = Find<QLabel>(legenda);
                EXPECT_LE(titulo->heightForWidth(titulo->width()), titulo->fontMetrics().height() + 24);
                Screenshot("selecao_empenho");
            }
            if (item == 3)
                Screenshot("selecao_licitacao");
            janela->close();
        });
        Click("Imprimir");
    }
}

// The commitment search fits the width that a 1366 x 768 display leaves at 150 %: it scrolls only up and down.
TEST_F(FormulariosDeAnexos, TheCommitmentSearchScrollsOnlyUpAndDownAt150Percent) {
    Click("Resolução 88/2018");
    Find<ui::CheckList>("chkResolucao88")->Choose(9);
    InNextDialog([&] {
        InNextDialog([&] {
            QWidget* janela = QApplication::activeModalWidget();
            janela->resize(QSize(1366, 768) / 1.5);
            QCoreApplication::processEvents();
            Screenshot("pesquisa_empenho_150");
            const QList<QScrollArea*> corpos = janela->findChildren<QScrollArea*>();
            ASSERT_FALSE(corpos.isEmpty());
            for (const QScrollArea* corpo : corpos)
                EXPECT_FALSE(corpo->horizontalScrollBar()->isVisible());
            Click("Cancelar");
        });
        Click("Consulta tabela de empenhos");
        Click("Cancelar");
    });
    Click("Imprimir");
}

// "Imprimir" in the commitment selection with no commitment searched for prints every paid advance.
TEST_F(FormulariosDeAnexos, TheCommitmentSelectionWithoutASearchPrintsEveryAdvance) {
    const QStringList adiantamentos = Lines(R"(
        SELECT A.NEMPG FROM DESPES A JOIN DESSUB E ON E.PKEMP = A.PKEMP
        JOIN SUBORD F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMSUB
        WHERE A.TPEM = 'AD' AND F.COMP = 'S' GROUP BY A.PKEMP, A.NEMPG)");
    ASSERT_GE(adiantamentos.size(), 2);
    Click("Resolução 88/2018");
    Find<ui::CheckList>("chkResolucao88")->Choose(9);
    InNextDialog([&] { Click("Imprimir"); });
    Click("Imprimir");
    ASSERT_EQ(printed.documents.size(), 1u);
    for (const QString& numero : adiantamentos)
        EXPECT_TRUE(Prints(printed.Last(), "Nº DO ADIANTAMENTO " + numero + " ")) << numero.toStdString();
}

} // namespace
} // namespace test
