#include "tests/e2e/support/blank_screen.h"
#include "tests/e2e/support/driver.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

class ScreenFrame : public testing::Test, public test::Driver {};

// A dialog whose body asks for more than the screen has, as a form does at 150 % on 1366x768, starts within the
// screen with its buttons in reach, and its body scrolls.
TEST_F(ScreenFrame, ADialogLargerThanItsScreenKeepsItsButtonsInReach) {
    test::BlankScreen screen("Cadastro");
    auto* corpo = new QLabel("Formulário");
    corpo->setMinimumSize(3000, 2000);
    screen.Body()->addWidget(corpo);
    QPushButton* sair = screen.AddCloseButton();
    Show(screen);

    const QRect tela = screen.screen()->availableGeometry();
    EXPECT_LE(screen.width(), tela.width());
    EXPECT_LE(screen.height(), tela.height());
    EXPECT_TRUE(screen.rect().contains(QRect(sair->mapTo(&screen, QPoint()), sair->size())));
    EXPECT_LT(corpo->visibleRegion().boundingRect().height(), corpo->height());
}

// One that fits is shown whole, without scrolling.
TEST_F(ScreenFrame, ADialogThatFitsShowsItsWholeBody) {
    test::BlankScreen screen("Cadastro");
    auto* corpo = new QLabel("Formulário");
    corpo->setMinimumSize(300, 200);
    screen.Body()->addWidget(corpo);
    screen.AddCloseButton();
    Show(screen);

    EXPECT_EQ(corpo->visibleRegion().boundingRect().size(), corpo->size());
}

} // namespace
