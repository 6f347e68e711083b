// The typed sub-annex forms and the look-ups of the "Anexos" screen as they are drawn.
#include "platform/ui/widgets/check_list.h"
#include "tests/e2e/support/app_test.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace test {
namespace {

class FormulariosDeAnexos : public AppTest<Books::Small> {
protected:
    void SetUp() override {
        Start();
        Click("Anexos");
    }
};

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
            EXPECT_EQ(imagem.pixelColor(ponto).name(), QColor(247, 222, 156).name()) << ponto.x() << "," << ponto.y();
        Click("Cancela");
    });
    Click("Balancetes Mensais");
    Click("Pesquisa de Vínculos");
}

} // namespace
} // namespace test
