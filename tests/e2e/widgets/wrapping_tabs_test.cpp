#include "platform/ui/widgets/wrapping_tabs.h"

#include "platform/ui/widgets/edits.h"
#include "tests/e2e/support/blank_screen.h"
#include "tests/e2e/support/driver.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>

namespace {

const QStringList kPages = {"Receita de Dedução",     "Tipo de Extra-Orçamentária",
                            "Responsáveis",           "Liquidação de Restos Processados",
                            "Empenhos Orçamentários", "Receitas"};

// Six pages on a screen too narrow for their tabs on one line, and wide enough at 1300 pixels.
class WrappingTabs : public testing::Test, public test::Driver {
protected:
    WrappingTabs() {
        for (const QString& page : kPages)
            tabs->addTab(edits.emplace_back(new ui::TextEdit), page);
        screen.Body()->addWidget(tabs, 1);
        screen.resize(700, 400);
        Show(screen);
    }

    // Whether the tabs stand on lines, each page's tab shown or hidden as its page, whole within the screen.
    bool OnLines() {
        for (int page = 0; page < tabs->count(); ++page) {
            const QPushButton* tab = tabs->LineTabs()[static_cast<size_t>(page)];
            EXPECT_EQ(tab->isVisible(), tabs->isVisible() && !tabs->tabBar()->isVisible() && tabs->isTabVisible(page))
                << page;
            EXPECT_TRUE(!tab->isVisible() || screen.rect().contains(QRect(tab->mapTo(&screen, QPoint()), tab->size())))
                << page;
        }
        return !tabs->tabBar()->isVisible();
    }

    std::vector<bool> Checked() const {
        std::vector<bool> checked;
        for (const QPushButton* tab : tabs->LineTabs())
            checked.push_back(tab->isChecked());
        return checked;
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    test::BlankScreen screen;
    ui::WrappingTabs* tabs = new ui::WrappingTabs;
    std::vector<ui::TextEdit*> edits;
};

TEST_F(WrappingTabs, TabsGoOnToLinesOnlyWhileTheBarWouldNotShowThemAll) {
    EXPECT_TRUE(OnLines());
    // The pages' frame begins beneath the lines.
    const QPushButton* last = tabs->LineTabs().back();
    EXPECT_GE(edits.front()->mapTo(tabs, QPoint()).y(), last->mapTo(tabs, QPoint(0, last->height())).y());

    screen.resize(1300, 400);
    WaitUntil([&] { return !OnLines(); });
    EXPECT_EQ(tabs->tabBar()->tabRect(tabs->count() - 1).right(), tabs->tabBar()->sizeHint().width() - 1);

    screen.resize(700, 400);
    WaitUntil([&] { return OnLines(); });

    // With no pages left there is only the empty bar.
    tabs->clear();
    EXPECT_TRUE(tabs->LineTabs().empty());
    WaitUntil([&] { return !OnLines(); });
}

TEST_F(WrappingTabs, ALineTabChoosesItsPageAndLooksChosen) {
    Click("Liquidação de Restos Processados");
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_EQ(Checked(), (std::vector{false, false, false, true, false, false}));
    // Clicked again, it stays chosen.
    Click("Liquidação de Restos Processados");
    EXPECT_EQ(Checked(), (std::vector{false, false, false, true, false, false}));
    tabs->setCurrentIndex(5);
    EXPECT_EQ(Checked(), (std::vector{false, false, false, false, false, true}));
    Screenshot("wrapping_tabs");
}

TEST_F(WrappingTabs, APageHiddenRenamedOrDisabledIsSoOnItsTab) {
    tabs->setTabVisible(1, false);
    tabs->setTabText(2, "Responsável");
    tabs->setTabEnabled(4, false);
    WaitUntil([&] { return tabs->LineTabs()[1]->isHidden(); });
    EXPECT_TRUE(OnLines());
    EXPECT_EQ(tabs->LineTabs()[2]->text(), "Responsável");
    EXPECT_FALSE(tabs->LineTabs()[4]->isEnabled());

    // Shorter names let the bar show them all: the bar comes back with the change.
    for (int page = 0; page < tabs->count(); ++page)
        tabs->setTabText(page, QString::number(page + 1));
    WaitUntil([&] { return !OnLines(); });
    for (int page = 0; page < tabs->count(); ++page)
        tabs->setTabText(page, kPages[page]);
    WaitUntil([&] { return OnLines(); });
    EXPECT_EQ(tabs->LineTabs()[3]->text(), kPages[3]);
}

// The current tab is the one stop of the Tab key among the lines; the arrows move to the next page that can be shown,
// and Ctrl+Tab and Ctrl+PgDown go round the pages from within one.
TEST_F(WrappingTabs, TheKeyboardMovesBetweenPages) {
    tabs->setTabVisible(1, false);
    tabs->setTabEnabled(2, false);
    tabs->LineTabs()[0]->setFocus();
    Press(Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_EQ(Focused(), tabs->LineTabs()[3]);
    Press(Qt::Key_Left);
    EXPECT_EQ(tabs->currentIndex(), 0);
    Press(Qt::Key_Left);
    EXPECT_EQ(tabs->currentIndex(), 0);

    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), edits[0]);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), tabs->LineTabs()[0]);

    edits[0]->setFocus();
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 3);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 4);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 3);
    tabs->setCurrentIndex(5);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs->currentIndex(), 5);
}

} // namespace
