#include "platform/ui/widgets/edits.h"

#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/folder_edit.h"
#include "tests/e2e/support/blank_screen.h"
#include "tests/e2e/support/driver.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

namespace {

using test::HasText;
using testing::ElementsAre;

class Edits : public testing::Test, public test::Driver {
protected:
    Edits() {
        screen.AddPrimaryButton("Confirmar", [this] { confirmed = date->GetValue(); });
        screen.Body()->addLayout(
            ui::Line({{"Código", code}, {"CPF", cpf}, {"Mês", month}, {"Data", date}, {"Valor", money}}));
        screen.Body()->addWidget(ui::Group("Saída", ui::Line({{"Pasta", folder, 1}})));
        Show(screen);
    }

    test::BlankScreen screen;
    // Made in another order than they stand in.
    ui::MoneyEdit* money = new ui::MoneyEdit(&screen);
    ui::DateEdit* date = new ui::DateEdit(&screen);
    ui::ComboBox* month = new ui::ComboBox({{"01", "JANEIRO"}, {"02", "FEVEREIRO"}});
    ui::MaskedEdit* cpf = new ui::MaskedEdit("999.999.999-99");
    ui::IntegerEdit* code = new ui::IntegerEdit(4);
    ui::FolderEdit* folder = new ui::FolderEdit("Selecione o caminho");
    Value confirmed;
};

TEST_F(Edits, ReadWhatWasTyped) {
    const struct {
        const char* caption;
        const char* typed;
        Value value;
    } cases[] = {
        {"Valor", "1.234,56", 1234.56_brl},
        {"Valor", "-0,5", -0.5_brl},
        {"Valor", "0", 0_brl},
        {"Valor", "", {}},
        {"Data", "29022020", QDate(2020, 2, 29)},
        {"Data", "31/12/2019", QDate(2019, 12, 31)},
        {"Data", "", {}},
        {"CPF", "52998224725", "529.982.247-25"},
        {"CPF", "", {}},
        {"Código", "0012", 12},
        {"Código", "", {}},
    };
    for (const auto& [caption, typed, value] : cases) {
        Type(caption, typed);
        EXPECT_EQ(Find<ui::TextEdit>(caption)->GetValue(), value) << typed;
    }
}

TEST_F(Edits, RefuseWhatDoesNotParseAndKeepTheText) {
    const std::pair<const char*, const char*> cases[] = {
        {"Valor", "56.34"},
        {"Valor", "1,2,3"},
        {"Valor", "1,234"},
        {"Valor", "-"},
        {"Valor", "9999999999999999999"},
        {"Data", "29022019"},
        {"Data", "010120"},
        {"Data", "01010202"},
    };
    for (const auto& [caption, typed] : cases) {
        Type(caption, typed);
        const auto* edit = Find<ui::TextEdit>(caption);
        const QString shown = edit->displayText();
        Press(Qt::Key_Tab);
        EXPECT_THROW(edit->GetValue(), Error) << typed;
        EXPECT_EQ(edit->displayText(), shown);
    }
    Screenshot("edits");

    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre(HasText("Data: \"01/01/0202\" não é uma data válida")));
    EXPECT_TRUE(date->hasFocus());
}

// A period's refusal names the field at fault: the date that does not parse, or the end before the start.
TEST_F(Edits, APeriodIsReadWholeAndInOrder) {
    ui::DateEdit de;
    ui::DateEdit ate;
    de.setAccessibleName("De:");
    ate.setAccessibleName("Até:");
    const struct {
        const char* de;
        const char* ate;
        const char* refusal; // none when the period is read
    } cases[] = {
        {"01/01/2020", "31/01/2020", nullptr},
        {"15/03/2020", "15/03/2020", nullptr},
        {"", "31/01/2020", nullptr},
        {"01/01/2020", "", nullptr},
        {"31/01/2020", "01/01/2020", "\"Até\" (01/01/2020) é anterior a \"De\" (31/01/2020)."},
        {"31/02/2020", "", "De: \"31/02/2020\" não é uma data válida."},
        {"01/01/2020", "12/13/2020", "Até: \"12/13/2020\" não é uma data válida."},
        {"01/01/2020", "01/01/20", "Até: \"01/01/20__\" não é uma data válida."},
    };
    const auto read = [&](const char* inicio, const char* fim, std::optional<int> year, const char* refusal) {
        de.setText(inicio);
        ate.setText(fim);
        try {
            const ui::Period period = ui::ReadPeriod(de, ate, year);
            EXPECT_EQ(refusal, nullptr) << inicio << " " << fim;
            EXPECT_EQ(period.from.has_value(), *inicio != 0);
            EXPECT_EQ(period.to.has_value(), *fim != 0);
        } catch (const ui::InvalidInput& error) {
            EXPECT_EQ(error.Message(), refusal ? refusal : "") << inicio << " " << fim;
        }
    };
    for (const auto& [inicio, fim, refusal] : cases)
        read(inicio, fim, std::nullopt, refusal);
    // Within an exercise.
    read("01/01/2020", "31/12/2020", 2020, nullptr);
    read("31/12/2019", "31/01/2020", 2020, "\"De\" (31/12/2019) está fora do exercício de 2020.");
    read("01/12/2020", "01/01/2021", 2020, "\"Até\" (01/01/2021) está fora do exercício de 2020.");
}

TEST_F(Edits, ARefusalTurnsToThePageOfTheControlAtFault) {
    auto* name = new ui::TextEdit;
    auto* pages = new QTabWidget;
    pages->addTab(new QWidget, "Listagem");
    pages->addTab(ui::Group("Responsável", ui::Line({{"Nome", name, 1}})), "Cadastro");
    screen.Body()->addWidget(pages);
    screen.AddButton("Gravar", [&] { ui::Require(!name->IsBlank(), name, "Informe o nome."); });
    Click("Cadastro");
    Screenshot("pages");
    Click("Listagem");

    Click("Gravar");
    EXPECT_THAT(TakeMessages(), ElementsAre("Informe o nome."));
    EXPECT_TRUE(name->isVisible() && name->hasFocus());
}

TEST_F(Edits, EitherSeparatorOfTheKeypadIsTheDecimalComma) {
    for (const Qt::Key key : {Qt::Key_Comma, Qt::Key_Period}) {
        Type("Valor", "1056");
        Press(key, Qt::KeypadModifier);
        Type("3");
        Press(Qt::Key_Return);
        EXPECT_EQ(money->text(), "1.056,30");
    }
}

TEST_F(Edits, AValueLeftAloneComesBackWhole) {
    const std::pair<ui::Editor*, Value> cases[] = {{money, 1.2345_brl}, {cpf, "52998224725"}, {month, "13"}};
    for (const auto& [editor, value] : cases)
        editor->SetValue(value);
    for (int step = 0; step < 5; ++step)
        Press(Qt::Key_Return);
    for (const auto& [editor, value] : cases)
        EXPECT_EQ(editor->GetValue(), value);
}

TEST_F(Edits, EnterAndTheArrowsWalkTheControlsAsTheyStand) {
    EXPECT_TRUE(code->hasFocus());
    const std::pair<Qt::Key, QWidget*> steps[] = {
        {Qt::Key_Return, cpf}, {Qt::Key_Down, month}, {Qt::Key_Down, date},     {Qt::Key_Up, month},
        {Qt::Key_Enter, date}, {Qt::Key_Tab, money},  {Qt::Key_Return, folder}, {Qt::Key_Return, Find("Confirmar")},
    };
    for (const auto& [key, control] : steps) {
        Press(key);
        EXPECT_TRUE(control->hasFocus()) << control->accessibleName().toStdString();
    }
    EXPECT_TRUE(month->IsBlank());

    Select("Mês", "FEVEREIRO");
    EXPECT_EQ(month->GetValue(), "02");
}

// Its six weeks show whole: the last one, 29 to 31 March and 1 to 4 April, is within the table's view.
TEST_F(Edits, TheCalendarIsInPortugueseShowsEveryWeekAndFillsTheDate) {
    Type("Data", "10032020");
    QTimer::singleShot(50, &screen, [&] {
        auto* calendar = Find<QCalendarWidget>();
        Screenshot("calendar", calendar);
        EXPECT_TRUE(IsShown("março"));
        auto* days = calendar->findChild<QTableView*>();
        const QModelIndex lastWeek = days->model()->index(days->model()->rowCount() - 1, 0);
        EXPECT_EQ(lastWeek.data().toString(), "29");
        EXPECT_TRUE(days->viewport()->rect().contains(days->visualRect(lastWeek)));
        emit calendar->clicked(calendar->selectedDate().addDays(1));
    });
    Press(Qt::Key_F4);
    EXPECT_EQ(date->text(), "11/03/2020");
}

TEST_F(Edits, TheFolderDialogIsInPortugueseAndItsChoiceEndsWithTheSeparator) {
    const QTemporaryDir temporary;
    folder->SetPath(temporary.path());
    InNextDialog([&] {
        // It opens on the folder of the edit, which comes into sight as the tree reads its way down to it.
        auto* tree = Find<QTreeView>("Pastas");
        EXPECT_EQ(static_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex()), temporary.path());
        WaitUntil([&] { return tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())); });
        Screenshot("folder-dialog");
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Selecione o caminho");
        EXPECT_TRUE(IsShown("Cancelar"));
        EXPECT_FALSE(IsShown("Nova pasta"));
        EXPECT_FALSE(IsShown("Excluir"));
        // Qt would give the kind and dates in the machine's language.
        auto* detail = Find<QTreeView>();
        for (int column = 1; column < detail->model()->columnCount(); ++column)
            EXPECT_TRUE(detail->isColumnHidden(column)) << column;
        Click("Confirmar");
    });
    Click("Escolher a pasta");
    EXPECT_EQ(folder->Path(), QDir::toNativeSeparators(temporary.path() + '/'));

    // A cancel keeps what was there.
    InNextDialog([&] { Click("Cancelar"); });
    Click("Escolher a pasta");
    EXPECT_EQ(folder->Path(), QDir::toNativeSeparators(temporary.path() + '/'));
}

// A new folder is made under the chosen one and named at once; only an empty folder is removed.
TEST_F(Edits, TheFolderDialogMakesAndRemovesFolders) {
    const QTemporaryDir temporary;
    QDir(temporary.path()).mkpath("cheia/dentro");
    auto* withActions =
        new ui::FolderEdit("Selecione o caminho para geração do TXT", ui::FolderActions::CreateAndRemove);
    screen.Body()->addWidget(withActions);
    withActions->SetPath(QDir(temporary.path()).filePath("cheia"));
    const auto chooseIn = [&](const QString& path) {
        auto* tree = Find<QTreeView>("Pastas");
        auto* folders = static_cast<QFileSystemModel*>(tree->model());
        tree->setCurrentIndex(folders->index(path));
        ASSERT_EQ(folders->filePath(tree->currentIndex()), path);
    };
    InNextDialog([&] {
        Click("Nova pasta");
        WaitUntil([&] { return QDir(temporary.path()).exists("cheia/Nova pasta"); });
        Type("obras");
        Press(Qt::Key_Return);
        WaitUntil([&] { return QDir(temporary.path()).exists("cheia/obras"); });
        Screenshot("folder-dialog-actions");
        chooseIn(QDir(temporary.path()).filePath("cheia"));
        WillAnswer("Deseja realmente excluir a pasta", "Sim");
        Click("Excluir");
        chooseIn(QDir(temporary.path()).filePath("cheia/obras"));
        WillAnswer("Deseja realmente excluir a pasta", "Sim");
        Click("Excluir");
        chooseIn(QDir(temporary.path()).filePath("cheia/dentro"));
        Click("Confirmar");
    });
    withActions->findChild<QToolButton*>()->click();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasText("não pôde ser excluída: só se exclui uma pasta vazia.")));
    EXPECT_TRUE(QDir(temporary.path()).exists("cheia/dentro"));
    EXPECT_FALSE(QDir(temporary.path()).exists("cheia/obras"));
    EXPECT_EQ(withActions->Path(), QDir::toNativeSeparators(QDir(temporary.path()).filePath("cheia/dentro") + '/'));
}

} // namespace
