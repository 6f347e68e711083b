#include "platform/ui/widgets/grid.h"

#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/record_form.h"
#include "tests/e2e/support/blank_screen.h"
#include "tests/e2e/support/driver.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>

namespace {

using test::HasText;
using testing::ElementsAre;

Table Suppliers() {
    Table table({{"CODIGO", FieldType::Integer},
                 {"NOME", FieldType::Text, 8},
                 {"VALOR", FieldType::Money},
                 {"TIPO", FieldType::Text, 2}});
    table.AppendValues({1, "Beta", 1000_brl, "01"});
    table.AppendValues({2, "Alfa", 20.5_brl, "02"});
    table.AppendValues({3, "Gama", 300_brl, "01"});
    return table;
}

class Grid : public testing::Test, public test::Driver {
protected:
    Grid() {
        screen.Body()->addWidget(ui::Section("Fornecedores", grid));
        screen.resize(700, 400);
    }

    test::BlankScreen screen;
    TableModel model{Suppliers(),
                     {{"CODIGO", "Código"}, {"NOME", "Nome"}, {"VALOR", "Valor", true}, {"TIPO", "Tipo", true}}};
    ui::TZUVADBGridConsulta* grid = new ui::TZUVADBGridConsulta(&model);
};

TEST_F(Grid, SortsByValueAndKeepsTrackOfRowsUnderAFilter) {
    grid->EnableSorting();
    grid->SetRadioButton(true);
    grid->SetFilter([](const Row& row) { return row.Text("TIPO") == "01"; });
    Show(screen);
    QHeaderView* titles = grid->horizontalHeader();
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, {titles->sectionViewportPosition(2) + 15, 10});

    EXPECT_THAT(RowsOf(grid), ElementsAre("3|Gama|300,00|01", "1|Beta|1.000,00|01"));
    EXPECT_EQ(grid->CurrentRow()->Text("NOME"), "Gama");
    Press(Qt::Key_Down);
    EXPECT_EQ(model.Rows()[*grid->CurrentIndex()].Text("NOME"), "Beta");

    grid->SetFilter([](const Row&) { return false; });
    EXPECT_EQ(grid->CurrentRow(), nullptr);
}

TEST_F(Grid, CellsTakeOnlyWhatSuitsThem) {
    grid->SetColumnStyle("TIPO", {.choices = {{"01", "01-AUTARQUIA"}, {"07", "07-FUNDO"}}});
    Show(screen);

    ClickCell(grid, 0, "Nome");
    Type("x");
    ClickCell(grid, 0, "Valor");
    Type("56");
    Press(Qt::Key_Period, Qt::KeypadModifier);
    Type("34");
    Press(Qt::Key_Return);
    ClickCell(grid, 1, "Valor");
    Type("56.34");
    Press(Qt::Key_Return);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasText("Valor (linha 2): \"56.34\" não é um valor válido")));
    ClickCell(grid, 2, "Tipo");
    Press(Qt::Key_Return);
    Select({}, "07-FUNDO");

    EXPECT_THAT(RowsOf(grid), ElementsAre("1|Beta|56,34|01", "2|Alfa|20,50|02", "3|Gama|300,00|07"));
}

// An amount pasted into a cell, or given to the model as text, is read whole by one rule; what is not one is refused
// in the same words, naming the cell, and the cell keeps its value.
TEST_F(Grid, AnAmountIsTakenWholeOrRefusedNamingItsCell) {
    Show(screen);
    const auto refusal = [](const char* text) {
        return QString("Valor (linha 1): \"%1\" não é um valor válido. Escreva-o como em 1.234,56.").arg(text);
    };
    const struct {
        const char* text;
        std::optional<Currency> read; // nothing: refused, the cell kept at 1.000,00
        bool blank = false;
    } cases[] = {
        {"12a34", {}},
        {"1.234,56", 1234.56_brl},
        {"-5", -5_brl},
        {" 7 ", 7_brl},
        {"1e3", {}},
        {"56.34", {}},
        {"1,234", {}},
        {"R$ 10", {}},
        {"1.234.567,8", 1234567.8_brl},
        {"", {}, true},
    };
    const auto paste = [&](const char* text) {
        ClickCell(grid, 0, "Valor");
        Press(Qt::Key_F2);
        Press(Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
        Press(Qt::Key_Return);
    };
    const auto viaModel = [&](const char* text) {
        ClickCell(grid, 0, "Valor");
        model.setData(model.index(0, 2), QString(text));
        QCoreApplication::processEvents();
    };
    for (const auto& path : {std::function<void(const char*)>(paste), std::function<void(const char*)>(viaModel)}) {
        for (const auto& [text, read, blank] : cases) {
            model.Set(0, "VALOR", 1000_brl);
            path(text);
            const QStringList messages = TakeMessages();
            if (blank) {
                EXPECT_TRUE(model.Rows()[0]["VALOR"].IsNull()) << text;
                EXPECT_THAT(messages, ElementsAre()) << text;
            } else if (read) {
                EXPECT_EQ(model.Rows()[0].Money("VALOR"), *read) << text;
                EXPECT_THAT(messages, ElementsAre()) << text;
            } else {
                EXPECT_EQ(model.Rows()[0].Money("VALOR"), 1000_brl) << text;
                EXPECT_THAT(messages, ElementsAre(refusal(text))) << text;
            }
        }
    }
}

// What a cell refuses names it, and leaves the row as it was; a text stops at its field's width as it is typed.
TEST_F(Grid, ARefusedCellIsNamedAndKeepsItsValue) {
    TableModel datas(Table({{"DATA", FieldType::Date}, {"LEI", FieldType::Text, 8}}),
                     {{"DATA", "Data da Lei", true}, {"LEI", "Lei", true}});
    datas.Append({{"DATA", QDate(2020, 3, 5)}, {"LEI", "12/2020"}});
    auto* leis = new ui::TZUVADBGridConsulta(&datas);
    screen.Body()->addWidget(leis);
    Show(screen);
    for (const auto& [digitado, recusa] :
         {std::pair{"31022020", "Data da Lei (linha 1): '31/02/2020' não é uma data válida."},
          std::pair{"0101", "Data da Lei (linha 1): '01/01/' não é uma data válida."}}) {
        ClickCell(leis, 0, "Data da Lei");
        Type(digitado);
        Press(Qt::Key_Return);
        EXPECT_THAT(TakeMessages(), ElementsAre(QString(recusa))) << digitado;
    }
    ClickCell(leis, 0, "Lei");
    Type("1234/2020-A");
    Press(Qt::Key_Return);
    EXPECT_THAT(RowsOf(leis), ElementsAre("05/03/2020|1234/202"));
}

TEST_F(Grid, ACellBeingTypedIsStoredBeforeAFunctionKeyActsOrTheScreenCloses) {
    std::vector<Currency> seen;
    const auto look = [&] {
        seen.push_back(grid->CurrentRow()->Money("VALOR"));
        return true;
    };
    grid->OnKey(Qt::Key_F3, look);
    screen.canClose = look;
    Show(screen);

    ClickCell(grid, 0, "Valor");
    Type("7");
    Press(Qt::Key_F3);
    Type("8");
    screen.close();
    EXPECT_THAT(seen, ElementsAre(7_brl, 8_brl));
}

TEST_F(Grid, ALinkActsOnItsOwnRow) {
    QStringList clicked;
    grid->SetColumnStyle("NOME", {.onClick = [&](const Row& row) { clicked << row.Text("NOME"); }});
    grid->SetColumnStyle("CODIGO", {.icon = [](const Row&) { return ui::Icon::StatusSuccess; }});
    grid->SetRadioButton(true);
    Show(screen);
    ClickCell(grid, 2, "Código");
    ClickCell(grid, 1, "Nome");
    Screenshot("grid");
    EXPECT_THAT(clicked, ElementsAre("Alfa"));
}

// A link whose action moves the rows (here it takes away the first) acts once on a double click: the second press,
// which the view takes for a press of the row now under the pointer, runs no action.
TEST_F(Grid, ADoubleClickedLinkActsOnceThoughTheRowsMoveUnderThePointer) {
    QStringList clicked;
    grid->SetColumnStyle("NOME", {.onClick = [&](const Row& row) {
                             clicked << row.Text("NOME");
                             model.Remove(0);
                         }});
    Show(screen);
    const QPoint point = grid->visualRect(grid->model()->index(1, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, point);
    ASSERT_EQ(grid->indexAt(point).row(), 1);
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(point), grid->viewport()->mapToGlobal(QPointF(point)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &second);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, point);
    EXPECT_THAT(clicked, ElementsAre("Alfa"));
    // A click after it acts again.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, point);
    EXPECT_THAT(clicked, ElementsAre("Alfa", "Gama"));
}

TEST_F(Grid, AColumnOfAChosenWidthKeepsItAndTheOthersFitTheirContent) {
    Show(screen);
    QHeaderView* titles = grid->horizontalHeader();
    const int oneLine = titles->height();
    model.SetColumns({{.field = "CODIGO", .caption = "Código do fornecedor na contabilidade", .width = 60},
                      {.field = "NOME", .caption = "Nome", .width = 300},
                      {.field = "VALOR", .caption = "Valor"},
                      {.field = "TIPO", .caption = "Tipo"}});
    const auto fits = [&](int column) {
        return grid->columnWidth(column) >=
                   grid->fontMetrics().horizontalAdvance(grid->model()->index(0, column).data().toString()) &&
               grid->columnWidth(column) >= titles->sectionSizeHint(column);
    };
    // A chosen width too narrow for a word of its caption widens as far as that word needs, and no further.
    QFont bold = titles->font();
    bold.setBold(true);
    const int widestWord = QFontMetrics(bold).horizontalAdvance("contabilidade");
    const int first = grid->columnWidth(0);
    EXPECT_GE(first, widestWord);
    EXPECT_LT(first, widestWord + 40);
    EXPECT_EQ(grid->columnWidth(1), 300);
    EXPECT_TRUE(fits(2));
    EXPECT_TRUE(fits(3));
    EXPECT_LT(grid->columnWidth(2), 200) << "the spare width is left to no column of a chosen width";

    // Rows put in later, longer than the column's chosen width, leave it as it was.
    Table longer = Suppliers();
    longer.AppendValues({4, "Fornecedor de nome comprido", 123456789_brl, "07"});
    model.Reset(std::move(longer));
    model.Append({{"CODIGO", 5}, {"NOME", "Outro"}});
    EXPECT_EQ(grid->columnWidth(0), first);
    EXPECT_EQ(grid->columnWidth(1), 300);
    EXPECT_TRUE(fits(2));
    // The caption that is wider than its column takes more lines of the titles instead of being cut.
    EXPECT_GT(titles->height(), oneLine);
    Screenshot("grid_widths");
}

class Form : public Grid {
protected:
    Form() {
        screen.Body()->addLayout(ui::Line({{"Código", code}, {"Nome", name, 1}, {"Valor", amount}}));
        form->Bind(code, "CODIGO", ui::RecordForm::Access::ShownOnly);
        form->Bind(name, "NOME");
        form->Bind(amount, "VALOR");
        form->EnableWhileBrowsing({
            screen.AddButton(
                "Inserir",
                [this] {
                    form->Insert({{"CODIGO", 4}, {"TIPO", "02"}});
                },
                ui::Icon::Add),
            screen.AddButton(
                "Alterar", [this] { form->Edit(); }, ui::Icon::Edit),
        });
        form->EnableWhileEditing({
            screen.AddPrimaryButton("Confirmar", [this] { form->Post(); }),
            screen.AddButton("Cancelar", [this] { form->Cancel(); }),
        });
        Show(screen);
    }

    ui::IntegerEdit* code = new ui::IntegerEdit(4);
    ui::TextEdit* name = new ui::TextEdit;
    ui::MoneyEdit* amount = new ui::MoneyEdit;
    ui::RecordForm* form = new ui::RecordForm(grid);
};

TEST_F(Form, BrowsingShowsTheCurrentRowWhateverHappensToTheModel) {
    EXPECT_FALSE(name->isEnabled() || Find("Confirmar")->isEnabled());
    EXPECT_EQ(name->text(), "Beta");
    ClickCell(grid, 1, "Nome");
    Screenshot("form-browsing");
    EXPECT_EQ(amount->text(), "20,50");
    model.Remove(1);
    EXPECT_EQ(name->text(), "Gama");
    model.Reset(Suppliers());
    EXPECT_EQ(name->text(), "Beta");
    model.Reset(Suppliers().Where([](const Row&) { return false; }));
    EXPECT_EQ(name->text(), "");
}

TEST_F(Form, PostingANewRecordTwiceMakesOneRowAndCancelDropsIt) {
    Click("Inserir");
    EXPECT_FALSE(grid->isEnabled() || code->isEnabled() || Find("Alterar")->isEnabled());
    Type("Nome longo demais");
    Screenshot("form-editing");
    Click("Confirmar");
    Type("Valor", "9");
    Click("Confirmar");
    EXPECT_EQ(RowsOf(grid).mid(3), QStringList{"4|Nome lon|9,00|02"});

    Click("Cancelar");
    EXPECT_FALSE(model.HasChanges());
    EXPECT_TRUE(grid->isEnabled());
}

TEST_F(Form, OneBadValueKeepsTheWholeRecordFromTheModel) {
    Click("Alterar");
    Type("Nome", "Outro");
    Type("Valor", "1.2");
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), ElementsAre(HasText("\"1.2\"")));
    EXPECT_FALSE(model.HasChanges());

    Type("1,2");
    Click("Confirmar");
    EXPECT_EQ(RowsOf(grid).first(), "1|Outro|1,20|01");
}

} // namespace
