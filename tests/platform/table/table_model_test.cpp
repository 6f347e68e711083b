#include "platform/table/table_model.h"

#include "tests/support/raises.h"

#include <QEventLoop>
#include <QSortFilterProxyModel>
#include <QThread>

namespace {

Table Dividas() {
    Table table({{"CODDIC", FieldType::Integer},
                 {"DESCRICAO", FieldType::Text, 20},
                 {"DTLEI", FieldType::Date},
                 {"VALOR", FieldType::Money}});
    table.AppendValues({1000, "Parcelamento", QDate(2020, 3, 5), 1234.5678_brl});
    table.AppendValues({1001, "", Value(), Value()});
    table.AppendValues({1002, "FGTS", Value(), -5});
    return table;
}

class TableModelTest : public testing::Test {
protected:
    QString Shown(int row, int column) const { return model_.index(row, column).data().toString(); }
    bool Type(int row, int column, const QString& text) { return model_.setData(model_.index(row, column), text); }

    TableModel model_{Dividas(),
                      {{"CODDIC"}, {"valor", "Valor", true}, {"DTLEI", "Data", true}, {"DESCRICAO", "", true}}};
};

TEST_F(TableModelTest, ShowsValuesTheBrazilianWay) {
    EXPECT_EQ(Shown(0, 0), "1000");
    EXPECT_EQ(Shown(0, 1), "1.234,57");
    EXPECT_EQ(Shown(0, 2), "05/03/2020");
    EXPECT_EQ(Shown(1, 1), "");
    EXPECT_EQ(model_.index(0, 1).data(Qt::EditRole).toString(), "1234,5678");
    EXPECT_TRUE(model_.index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_EQ(model_.headerData(0, Qt::Horizontal).toString(), "CODDIC");
    EXPECT_EQ(model_.headerData(1, Qt::Horizontal).toString(), "Valor");
    // A caption given empty is a column without a title, not one under the field's name.
    EXPECT_EQ(model_.headerData(3, Qt::Horizontal).toString(), "");
}

// A rate or a quantity has no fixed decimals: it shows those it has, grouped as money is, and is typed again ungrouped.
TEST(TableModelOfRates, ShowsThemTheBrazilianWay) {
    Table rates({{"TAXA", FieldType::Real}});
    for (const double rate : {2557.74, 45.5, 1234567.0, -0.125, 0.1 + 0.2})
        rates.AppendValues({rate});
    rates.Append();
    const TableModel model(rates, {{"TAXA", "Taxa", true}});
    QStringList shown;
    QStringList edited;
    for (int row = 0; row < model.rowCount(); ++row) {
        shown << model.index(row, 0).data().toString();
        edited << model.index(row, 0).data(Qt::EditRole).toString();
    }
    EXPECT_EQ(shown, (QStringList{"2.557,74", "45,5", "1.234.567", "-0,125", "0,3", ""}));
    EXPECT_EQ(edited, (QStringList{"2557,74", "45,5", "1234567", "-0,125", "0,3", ""}));
}

TEST_F(TableModelTest, TypedTextIsParsedOrRefusedNeverGuessed) {
    QStringList refusals;
    QObject::connect(&model_, &TableModel::EditRefused, [&](const QString& message) { refusals << message; });
    EXPECT_FALSE(Type(0, 0, "7"));
    EXPECT_FALSE(Type(0, 1, "1.23"));
    EXPECT_FALSE(Type(0, 2, "30/02/2020"));
    EXPECT_TRUE(Type(1, 3, ""));
    EXPECT_EQ(refusals, (QStringList{"\"1.23\" não é um valor válido. Escreva-o como em 1.234,56.",
                                     "'30/02/2020' não é uma data válida."}));
    EXPECT_FALSE(model_.HasChanges());

    EXPECT_TRUE(Type(0, 1, "1.000,5"));
    EXPECT_TRUE(Type(0, 2, ""));
    EXPECT_EQ(model_.Rows()[0].Money("VALOR"), 1000.5_brl);
    EXPECT_TRUE(model_.Rows()[0].IsNull("DTLEI"));
}

TEST_F(TableModelTest, ALockedCellOfAnEditableColumnRefusesTyping) {
    model_.SetColumns({{"CODDIC"}, {.field = "VALOR", .editable = true, .locked = [](const Row& row) {
                                        return row.Int("CODDIC") == 1002;
                                    }}});
    EXPECT_TRUE(model_.flags(model_.index(0, 1)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model_.flags(model_.index(2, 1)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(Type(2, 1, "7,00"));
    EXPECT_TRUE(Type(0, 1, "7,00"));
    EXPECT_EQ(Shown(2, 1), "-5,00");
}

TEST_F(TableModelTest, EditsThatCancelOutAreNoChange) {
    model_.Set(0, "DESCRICAO", "Outra");
    model_.Set(0, "DESCRICAO", "Parcelamento");
    model_.Remove(model_.Append({{"CODDIC", 7}}));
    EXPECT_THAT([&] { model_.Set(0, {{"DESCRICAO", "Outra"}, {"VALOR", "x"}}); }, test::Raises("VALOR"));
    EXPECT_FALSE(model_.HasChanges());
}

TEST_F(TableModelTest, UndoingBringsEveryRowBackInItsPlace) {
    model_.Append({{"CODDIC", 7}});
    model_.Set(1, "VALOR", 1);
    model_.Remove(1);
    model_.Remove(0);
    model_.Set(0, "VALOR", 2);
    model_.UndoAll();
    EXPECT_TRUE(std::ranges::equal(model_.Rows(), Dividas()));
    EXPECT_FALSE(model_.HasChanges());
}

TEST_F(TableModelTest, SelectionAndEditsFollowTheirRowThroughASort) {
    const QPersistentModelIndex current = model_.index(0, 0);
    model_.Set(0, "DESCRICAO", "Outra");
    model_.sort(1);
    EXPECT_EQ(current.row(), 2);
    EXPECT_EQ(current.data().toString(), "1000");
    model_.UndoAll();
    EXPECT_EQ(Shown(current.row(), 3), "Parcelamento");
}

// A job changes the rows on its own thread while the screen's paints them. The views must learn of each change on the
// model's thread, before they read it: told on the job's, a view reads a row that is no longer there.
TEST_F(TableModelTest, ChangesMadeOnAnotherThreadReachTheViewsOnTheModelsThread) {
    QSortFilterProxyModel view;
    view.setSourceModel(&model_);
    QList<QThread*> toldOn;
    const auto note = [&] { toldOn << QThread::currentThread(); };
    QObject::connect(&model_, &TableModel::modelReset, &view, note, Qt::DirectConnection);
    QObject::connect(&model_, &TableModel::rowsInserted, &view, note, Qt::DirectConnection);
    QObject::connect(&model_, &TableModel::rowsRemoved, &view, note, Qt::DirectConnection);
    QObject::connect(&model_, &TableModel::dataChanged, &view, note, Qt::DirectConnection);

    std::vector<int> rowsSeen;
    QString refusal;
    std::unique_ptr<QThread> job(QThread::create([&] {
        Table fewer = Dividas();
        fewer.Remove(2);
        model_.Reset(std::move(fewer));
        rowsSeen.push_back(view.rowCount());
        rowsSeen.push_back(model_.Append({{"CODDIC", 7}}));
        model_.Set(0, "VALOR", 1);
        model_.Remove(1);
        rowsSeen.push_back(view.rowCount());
        try {
            model_.Set(0, "VALOR", "x");
        } catch (const Error& error) {
            refusal = error.Message();
        }
    }));
    QEventLoop loop;
    QObject::connect(job.get(), &QThread::finished, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
    job->wait();

    EXPECT_EQ(toldOn, QList<QThread*>(4, QThread::currentThread()));
    EXPECT_EQ(rowsSeen, (std::vector<int>{2, 2, 2}));
    EXPECT_THAT(refusal.toStdString(), testing::HasSubstr("VALOR"));
    EXPECT_EQ(model_.Rows()[0].Money("VALOR"), 1_brl);
    EXPECT_EQ(model_.Rows()[1].Int("CODDIC"), 7);
}

} // namespace
