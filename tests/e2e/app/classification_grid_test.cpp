#include "core/ui/classification_grid.h"

#include "tests/e2e/support/app_test.h"
#include "tests/e2e/support/blank_screen.h"

#include <QTabWidget>
#include <QTableView>

namespace {

class ClassificationGrid : public test::AppTest<test::Books::Bare> {
protected:
    // A first page that reads at once, and a second whose reading would take long.
    ClassificationGrid() {
        partida.itens = {{GrupoDoMenu::Sicom, "Tela", ui::Icon::Table, Abertura::Filha, [](TDM& dm, QWidget* parent) {
                              auto* screen = new test::BlankScreen("Tela", parent);
                              auto* pages = new QTabWidget;
                              pages->addTab(new GradeDeClassificacao(dm, {.consulta = "SELECT MEXER FROM CADCLI",
                                                                          .colunas = {{"MEXER", "Exercício"}}}),
                                            "Rápida");
                              pages->addTab(new GradeDeClassificacao(dm, {.consulta = R"(
                                   SELECT COUNT(*) AS N FROM RDB$TYPES A, RDB$TYPES B, RDB$TYPES C)",
                                                                          .colunas = {{"N", "Quantas"}}}),
                                            "Lenta");
                              screen->Body()->addWidget(pages, 1);
                              return screen;
                          }}};
        Start();
        Click("Tela");
    }
};

TEST_F(ClassificationGrid, APageIsReadBehindTheWaitingWindowWhichCancelsIt) {
    bool waited = false;
    DuringNextJob([&] {
        WaitUntil([&] { return IsShown("Carregando..."); });
        waited = true;
        Click("Cancelar");
    });
    Click("Lenta");
    EXPECT_TRUE(waited);
    EXPECT_FALSE(IsShown("Carregando..."));
    EXPECT_TRUE(RowsOf(Find<QTableView>()).isEmpty());
    EXPECT_TRUE(TakeMessages().isEmpty());
}

} // namespace
