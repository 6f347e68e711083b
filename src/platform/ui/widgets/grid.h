// The program's grid, over a TableModel. The model says which columns there are and which can be typed in; the grid
// adds how they look and what keys and clicks do. Every row number here is the model's, whatever is filtered out.
#pragma once

#include "platform/table/table_model.h"
#include "platform/ui/widgets/grid_delegate.h"

#include <QTableView>

#include <functional>
#include <map>
#include <optional>

namespace ui {

class TZUVADBGridConsulta : public QTableView {
    Q_OBJECT

public:
    // The grid does not own the model, which is usually a member of the screen.
    explicit TZUVADBGridConsulta(TableModel* rows, QWidget* parent = nullptr);

    TableModel& Model() const { return *rows_; }

    // While any row is shown, one is current.
    std::optional<int> CurrentIndex() const;
    const Row* CurrentRow() const;
    // The row, in that column of the model; a column that is none (-1) keeps the current one.
    void SetCurrentIndex(int row, int column = -1);

    // Shows only the rows that pass; an empty predicate shows all.
    void SetFilter(Table::Predicate filter);
    // A click on a title sorts by that column, and a second click reverses the order.
    void EnableSorting();
    void SetColumnStyle(const QString& field, ColumnStyle style);
    // Single-choice mode: a radio button marks the current row.
    void SetRadioButton(bool shown) { delegate_->SetRadioButton(shown); }
    void SetColors(const GridColors& colors);
    // A text longer than its column goes on to further lines, its row growing to hold it, rather than being cut; the
    // widest column then gives way further before the grid scrolls sideways.
    void WrapTexts();

    // Asks its layout for room for its titles and `rows` rows, with the scroll bar beneath them while its columns are
    // wider than it, where the window has no more height to give, as at 150 % on 1366 x 768.
    void KeepRowsInView(int rows);
    QSize minimumSizeHint() const override;

    // The action is guarded, and runs after the cell being edited has been committed.
    void OnKey(Qt::Key key, std::function<void()> action);

    // Stores what is being typed in a cell, if anything.
    void CommitEdit();

signals:
    // Another row became current, or none.
    void CurrentRowChanged();
    // A double click or Enter on a row of a grid that has no column to type in.
    void RowChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    class Filter;
    class Titles;

    void RowsChanged();
    void MeasureColumns();
    void FitColumns();
    void WidenFor(int firstRow, int lastRow);
    int ContentWidth(const QModelIndex& cell) const;
    // Whether its cells are numbers, which a column of a chosen width widens for.
    bool NumberColumn(int column) const;
    void Click(const QModelIndex& cell);
    bool IsEditable() const;

    TableModel* rows_;
    Filter* filter_;
    GridDelegate* delegate_;
    std::map<int, std::function<void()>> keyActions_;
    std::vector<int> naturalWidths_;
    int rowsInView_ = 0;
    bool wraps_ = false;
    // The button is down for the second time of a double click, whose first click ran the cell's action already.
    bool secondClick_ = false;
};

} // namespace ui
