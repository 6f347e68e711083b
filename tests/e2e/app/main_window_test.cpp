#include "app/side_bar.h"
#include "core/errors.h"
#include "core/ui/jobs.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "tests/e2e/support/app_test.h"
#include "tests/e2e/support/blank_screen.h"

#include <QCalendarWidget>
#include <QScreen>
#include <QScrollArea>

#include <semaphore>

namespace {

using test::BlankScreen;
using test::HasText;
using testing::ElementsAre;

// The window is given screens of the test's own, so that these tests do not depend on which ones the program has.
class MainWindow : public test::AppTest<test::Books::Bare> {
protected:
    MainWindow() {
        using enum GrupoDoMenu;
        partida.itens = {
            {Sicom, "Primeira", ui::Icon::Document, Abertura::Filha, Named("PRIMEIRA TELA")},
            {Sicom, "Cadastro", ui::Icon::Money, Abertura::Modal, Named("CADASTRO"), "Dívida"},
            {OrcamentoPrograma, "Gerar XML", ui::Icon::Xml, Abertura::Filha, Named("ORÇAMENTO")},
            {FiscalizacaoReceita, "Gerar XML", ui::Icon::Xml, Abertura::Filha,
             [](TDM&, QWidget*) -> ui::Screen* { throw Error("Exercício inválido"); }},
        };
        Start();
    }

    std::function<ui::Screen*(TDM&, QWidget*)> Named(const QString& title) {
        return [this, title](TDM&, QWidget* parent) {
            screen = new BlankScreen(title, parent);
            screen->AddPrimaryButton("Executar", [this] { action(); })->setFocus();
            screen->AddCloseButton();
            return screen.data();
        };
    }

    QPointer<BlankScreen> screen;
    std::function<void()> action;
};

// On a screen smaller than 1366x768, or one scaled up, the window starts no larger than what the screen offers.
TEST_F(MainWindow, StartsWithinTheScreen) {
    const QSize tela = Janela().screen()->availableGeometry().size();
    ASSERT_TRUE(tela.width() < 1366 || tela.height() < 696) << "The test's screen is too large to show it.";
    EXPECT_LE(Janela().width(), tela.width());
    EXPECT_LE(Janela().height(), tela.height());
}

TEST_F(MainWindow, AChildReplacesTheOneBeforeUnlessThatRefusesToClose) {
    Click("Primeira");
    Screenshot("main-window-child");
    const QPointer<BlankScreen> first = screen;
    first->canClose = []() -> bool { throw Error("Não gravou"); };
    Click("Orçamento Programa/Gerar XML");
    EXPECT_FALSE(Janela().close());
    EXPECT_THAT(TakeMessages(), ElementsAre("Não gravou", "Não gravou"));
    EXPECT_TRUE(IsShown("PRIMEIRA TELA"));
    EXPECT_TRUE(Find<QPushButton>("Primeira")->isChecked());

    first->canClose = [] { return true; };
    Click("Orçamento Programa/Gerar XML");
    EXPECT_TRUE(IsShown("ORÇAMENTO"));
    EXPECT_FALSE(Find<QPushButton>("Primeira")->isChecked());
    WaitUntil([&] { return !first; });

    Press(Qt::Key_Escape);
    EXPECT_EQ(Janela().FilhaAtiva(), nullptr);
}

TEST_F(MainWindow, AModalScreenLeavesTheChildOpenAndIsFreed) {
    Click("Primeira");
    InNextDialog([&] {
        EXPECT_TRUE(IsShown("CADASTRO"));
        Click("Sair (Esc)");
    });
    Click("Cadastro");
    EXPECT_FALSE(screen);
    EXPECT_TRUE(IsShown("PRIMEIRA TELA"));
}

TEST_F(MainWindow, AScreenThatCannotOpenSaysWhy) {
    Click("Fiscalização Receita/Gerar XML");
    EXPECT_THAT(TakeMessages(), ElementsAre("Exercício inválido"));
    EXPECT_EQ(Janela().FilhaAtiva(), nullptr);
}

TEST_F(MainWindow, SairClosesTheChildFirstAndThenAsks) {
    Click("Primeira");
    Click("Sair");
    EXPECT_EQ(Janela().FilhaAtiva(), nullptr);

    WillAnswer("sair do sistema", "Não");
    Click("Sair");
    EXPECT_TRUE(Janela().isVisible());

    WillAnswer("sair do sistema", "Sim");
    Click("Sair");
    EXPECT_FALSE(Janela().isVisible());
}

TEST_F(MainWindow, UncaughtErrorsAreShownInPortugueseAndAFatalOneEndsTheProgram) {
    int endings = 0;
    Dm().AoEncerrar([&] { ++endings; });
    Click("Primeira");

    action = [] { throw Cancelled(); };
    Click("Executar");
    action = [] { throw std::out_of_range("vector"); };
    Click("Executar");
    EXPECT_THAT(TakeMessages(), ElementsAre(HasText("erro inesperado")));
    EXPECT_EQ(endings, 0);

    action = [] { throw ErroFatal("Será finalizado.", "Erro"); };
    Click("Executar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Será finalizado."));
    EXPECT_EQ(endings, 1);
}

TEST_F(MainWindow, NothingClosesOrReplacesAScreenUnderItsJob) {
    std::binary_semaphore mayFinish(0);
    int runs = 0;
    action = [&] {
        ++runs;
        ui::Job().Run([&](Progress&) { mayFinish.acquire(); });
    };
    Click("Primeira");

    DuringNextJob([&] {
        for (const char* button : {"Executar", "Sair (Esc)", "Sair", "Orçamento Programa/Gerar XML"})
            Click(button);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(screen->close());
        EXPECT_FALSE(Janela().close());
        mayFinish.release();
    });
    Click("Executar");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(IsShown("PRIMEIRA TELA"));

    Click("Orçamento Programa/Gerar XML");
    EXPECT_TRUE(IsShown("ORÇAMENTO"));
}

TEST_F(MainWindow, TheWaitingWindowCancelsAQueryThatWouldRunForHours) {
    bool finished = false;
    action = [&] {
        Aguarda(Dm(), "Calculando Relatório", [&](Progress&) {
            return Dm().Conexao().Scalar(
                "SELECT COUNT(*) FROM RDB$TYPES A, RDB$TYPES B, RDB$TYPES C, RDB$TYPES D, RDB$TYPES E");
        });
        finished = true;
    };
    Click("Primeira");

    DuringNextJob([&] {
        EXPECT_FALSE(IsShown("Calculando Relatório"));
        WaitUntil([&] { return IsShown("Calculando Relatório"); });
        Screenshot("waiting-window", Find<TFrmAguarde>());
        Click("Cancelar");
    });
    Click("Executar");

    EXPECT_FALSE(finished);
    EXPECT_FALSE(IsShown("Calculando Relatório"));
    EXPECT_EQ(Dm().Conexao().Scalar("SELECT COUNT(*) FROM CADCLI"), 1);
}

// An empty date field's calendar opens in the exercise, on today's day and month; a filled one on its date.
TEST_F(MainWindow, ADateFieldsCalendarOpensInTheExercise) {
    Click("Primeira");
    auto* data = new ui::DateEdit;
    screen->Body()->addLayout(ui::Line({{"Data", data}}));
    QCoreApplication::processEvents();
    data->setFocus();
    QDate aberto;
    const auto abre = [&] {
        QTimer::singleShot(50, screen, [&] {
            auto* calendario = Find<QCalendarWidget>();
            aberto = calendario->selectedDate();
            EXPECT_EQ(calendario->monthShown(), aberto.month());
            EXPECT_EQ(calendario->yearShown(), aberto.year());
            calendario->window()->close();
        });
        Press(Qt::Key_F4);
    };
    ASSERT_EQ(Dm().Hoje(), QDate(2021, 1, 15));
    abre();
    EXPECT_EQ(aberto, QDate(2020, 1, 15));
    Type("Data", "10032020");
    abre();
    EXPECT_EQ(aberto, QDate(2020, 3, 10));
}

// At 150 % a 1366 x 768 display leaves the window 910 x 512 of the program's pixels: the side bar shows every item
// without scrolling.
class SideBar : public test::AppTest<test::Books::Bare> {};

TEST_F(SideBar, ShowsEveryItemInAWindowOfA1366x768DisplayAt150Percent) {
    Start();
    Janela().resize(910, 512);
    QCoreApplication::processEvents();
    auto* barra = Janela().findChild<BarraLateral*>();
    const QWidget* vista = barra->parentWidget();
    QStringList itens;
    for (const QPushButton* botao : barra->findChildren<QPushButton*>()) {
        itens << botao->text();
        EXPECT_TRUE(vista->rect().contains(QRect(botao->mapTo(vista, QPoint()), botao->size())))
            << botao->text().toStdString();
    }
    EXPECT_TRUE(itens.contains("Sair"));
    Screenshot("side-bar-910x512");
}

} // namespace
