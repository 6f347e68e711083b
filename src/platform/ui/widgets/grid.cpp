#include "platform/ui/widgets/grid.h"

#include "platform/ui/dialog_messages.h"
#include "platform/ui/guard.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <algorithm>
#include <numeric>
#include <ranges>

namespace ui {
namespace {

constexpr int kRowHeight = 26;
constexpr int kCellPadding = 12;
constexpr int kRowsMeasured = 200;
constexpr int kWidestColumn = 900;
// The widest column gives way down to this width before the grid starts to scroll sideways.
constexpr int kNarrowestElasticColumn = 220;
// Or, where its texts wrap, to a few words a line.
constexpr int kNarrowestWrappedColumn = 120;

} // namespace

// A caption longer than the chosen width of its column wraps between words onto further lines, instead of being cut.
class TZUVADBGridConsulta::Titles : public QHeaderView {
public:
    Titles(TableModel* rows, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), rows_(rows) {
        setSectionsClickable(true);
        setTextElideMode(Qt::ElideNone);
    }

    // The width of the caption's longest word, which no line break can shorten.
    int WidestWord(int section) const {
        int widest = 0;
        for (const QString& word : Caption(section).split(' '))
            widest = std::max(widest, Measure(section, word).width());
        return widest;
    }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override {
        QHeaderView::initStyleOptionForIndex(option, section);
        option->textAlignment = Qt::Alignment(option->textAlignment.toInt() | Qt::TextWordWrap);
    }

    QSize sectionSizeFromContents(int section) const override {
        const QSize natural = QHeaderView::sectionSizeFromContents(section);
        const int logical = model() && section < model()->columnCount() ? section : -1;
        if (logical < 0 || rows_->ColumnAt(logical).width <= 0 || natural.width() <= sectionSize(logical))
            return natural;
        QStringList lines;
        for (const QString& word : Caption(logical).split(' ')) {
            if (!lines.isEmpty() && Measure(logical, lines.back() + ' ' + word).width() <= sectionSize(logical))
                lines.back() += ' ' + word;
            else
                lines << word;
        }
        return {natural.width(), Measure(logical, lines.join('\n')).height()};
    }

private:
    QString Caption(int section) const { return model()->headerData(section, Qt::Horizontal).toString(); }

    // Measured by the style, which knows the titles' font and padding.
    QSize Measure(int section, const QString& text) const {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = section;
        option.text = text;
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, {}, this);
    }

    TableModel* rows_;
};

// Hides rows. Sorting is left to the model, which compares values and not their texts.
class TZUVADBGridConsulta::Filter : public QSortFilterProxyModel {
public:
    Filter(TableModel* rows, QObject* parent) : QSortFilterProxyModel(parent), rows_(rows) { setSourceModel(rows); }

    void Set(Table::Predicate predicate) {
        beginResetModel();
        predicate_ = std::move(predicate);
        endResetModel();
        invalidate();
    }

    void sort(int column, Qt::SortOrder order) override { rows_->sort(column, order); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override {
        return !predicate_ || predicate_(rows_->Rows()[row]);
    }

private:
    TableModel* rows_;
    Table::Predicate predicate_;
};

TZUVADBGridConsulta::TZUVADBGridConsulta(TableModel* rows, QWidget* parent)
    : QTableView(parent),
      rows_(rows),
      filter_(new Filter(rows, this)),
      delegate_(new GridDelegate(rows, filter_, this)) {
    setHorizontalHeader(new Titles(rows, this));
    setModel(filter_);
    setItemDelegate(delegate_);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setMouseTracking(true);
    setHorizontalScrollMode(ScrollPerPixel);
    SetColors({});
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TZUVADBGridConsulta::CurrentRowChanged);
    connect(filter_, &Filter::modelReset, this, &TZUVADBGridConsulta::RowsChanged);
    connect(filter_, &Filter::rowsInserted, this, [this] {
        // Once there are enough rows to judge by, the columns hold still.
        if (filter_->rowCount() <= kRowsMeasured)
            RowsChanged();
    });
    // A status set on a row after the columns were measured widens its column rather than being cut.
    connect(filter_, &Filter::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        if (first.row() < kRowsMeasured)
            WidenFor(first.row(), std::min(last.row(), kRowsMeasured - 1));
    });
    // A row that is being removed is still in the model when the selection moves off it.
    connect(rows_, &TableModel::rowsRemoved, this, &TZUVADBGridConsulta::CurrentRowChanged);
    // The cell refused is the current one: "Data (linha 3): ...".
    connect(rows_, &TableModel::EditRefused, this, [this](const QString& message) {
        const QModelIndex cell = currentIndex();
        const QString where = cell.isValid()
                                  ? QString("%1 (linha %2): ")
                                        .arg(model()->headerData(cell.column(), Qt::Horizontal).toString().trimmed())
                                        .arg(cell.row() + 1)
                                  : QString();
        Later(this, [refusal = where + message] { ShowMessage(MessageKind::Warning, refusal); });
    });
    Connect(this, &QTableView::clicked, this, [this](const QModelIndex& cell) { Click(cell); });
    connect(this, &QTableView::doubleClicked, this, [this] {
        if (!IsEditable())
            emit RowChosen();
    });
    RowsChanged();
}

std::optional<int> TZUVADBGridConsulta::CurrentIndex() const {
    const QModelIndex cell = filter_->mapToSource(currentIndex());
    return cell.isValid() ? std::optional(cell.row()) : std::nullopt;
}

const Row* TZUVADBGridConsulta::CurrentRow() const {
    const std::optional<int> index = CurrentIndex();
    return index ? &rows_->Rows()[*index] : nullptr;
}

void TZUVADBGridConsulta::SetCurrentIndex(int row, int column) {
    const QModelIndex cell =
        filter_->mapFromSource(rows_->index(row, column >= 0 ? column : std::max(currentIndex().column(), 0)));
    if (cell.isValid())
        setCurrentIndex(cell);
}

void TZUVADBGridConsulta::SetFilter(Table::Predicate filter) {
    CommitEdit();
    filter_->Set(std::move(filter));
}

void TZUVADBGridConsulta::EnableSorting() {
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { setCurrentIndex(filter_->index(0, std::max(currentIndex().column(), 0))); });
    MeasureColumns();
}

void TZUVADBGridConsulta::SetColumnStyle(const QString& field, ColumnStyle style) {
    delegate_->SetColumnStyle(field, std::move(style));
    MeasureColumns();
}

void TZUVADBGridConsulta::SetColors(const GridColors& colors) {
    QPalette colored;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colored.setColor(group, QPalette::Base, colors.impar);
        colored.setColor(group, QPalette::AlternateBase, colors.par);
    }
    colored.setColor(QPalette::Highlight, colors.linha);
    colored.setColor(QPalette::HighlightedText, colored.color(QPalette::Active, QPalette::Text));
    setPalette(colored);
    delegate_->SetColors(colors);
    viewport()->update();
}

void TZUVADBGridConsulta::WrapTexts() {
    wraps_ = true;
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FitColumns();
}

void TZUVADBGridConsulta::KeepRowsInView(int rows) {
    // The scroll bar beneath the rows takes its room only while it shows.
    if (rowsInView_ == 0)
        connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
    rowsInView_ = rows;
    updateGeometry();
}

QSize TZUVADBGridConsulta::minimumSizeHint() const {
    QSize least = QTableView::minimumSizeHint();
    if (rowsInView_ == 0)
        return least;
    // A grid whose rows are not read yet has no titles to measure: they take a line at the least.
    QStyleOptionHeader title;
    title.initFrom(horizontalHeader());
    const int titleLine =
        style()
            ->sizeFromContents(QStyle::CT_HeaderSection, &title, title.fontMetrics.size(0, "X"), horizontalHeader())
            .height();
    const int titles =
        horizontalHeader()->isHidden() ? 0 : std::max(horizontalHeader()->sizeHint().height(), titleLine);
    const bool scrolls = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                         (horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded && horizontalScrollBar()->maximum() > 0);
    const int scrollBar = scrolls ? horizontalScrollBar()->sizeHint().height() : 0;
    least.setHeight(std::max(
        least.height(), titles + rowsInView_ * verticalHeader()->defaultSectionSize() + scrollBar + 2 * frameWidth()));
    return least;
}

void TZUVADBGridConsulta::OnKey(Qt::Key key, std::function<void()> action) {
    keyActions_[key] = std::move(action);
}

void TZUVADBGridConsulta::CommitEdit() {
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TZUVADBGridConsulta::keyPressEvent(QKeyEvent* event) {
    if (const auto action = keyActions_.find(event->key()); action != keyActions_.end()) {
        CommitEdit();
        Guard(action->second);
    } else if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QTableView::keyPressEvent(event);
        // At the first and the last row the arrows stay in the grid.
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
            event->accept();
    } else if (state() != EditingState && currentIndex().isValid()) {
        if (!IsEditable())
            emit RowChosen();
        else if (currentIndex().flags().testFlag(Qt::ItemIsEditable))
            edit(currentIndex());
    }
}

void TZUVADBGridConsulta::mousePressEvent(QMouseEvent* event) {
    secondClick_ = false;
    QTableView::mousePressEvent(event);
}

void TZUVADBGridConsulta::mouseDoubleClickEvent(QMouseEvent* event) {
    // Afterwards: on a row other than the first click's, the view takes the double click for a press.
    QTableView::mouseDoubleClickEvent(event);
    secondClick_ = true;
}

void TZUVADBGridConsulta::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    const QModelIndex cell = indexAt(event->position().toPoint());
    viewport()->setCursor(cell.isValid() && delegate_->StyleOf(cell).onClick ? Qt::PointingHandCursor
                                                                             : Qt::ArrowCursor);
}

void TZUVADBGridConsulta::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        FitColumns();
}

void TZUVADBGridConsulta::RowsChanged() {
    MeasureColumns();
    if (rowsInView_ > 0)
        updateGeometry();
    if (filter_->rowCount() == 0)
        emit CurrentRowChanged();
    else if (!currentIndex().isValid())
        setCurrentIndex(filter_->index(0, 0));
}

void TZUVADBGridConsulta::MeasureColumns() {
    ensurePolished();
    naturalWidths_.clear();
    for (int column = 0; column < filter_->columnCount(); ++column) {
        if (const int chosen = rows_->ColumnAt(column).width; chosen > 0) {
            // Widened only as far as a word of its caption needs, that would otherwise be cut, or a number: one cut
            // short reads as no number at all.
            int numbers = 0;
            for (int row = 0; NumberColumn(column) && row < std::min(filter_->rowCount(), kRowsMeasured); ++row)
                numbers = std::max(numbers, ContentWidth(filter_->index(row, column)) + kCellPadding);
            naturalWidths_.push_back(std::max({chosen, std::min(numbers, kWidestColumn),
                                               static_cast<const Titles*>(horizontalHeader())->WidestWord(column)}));
            continue;
        }
        const int content = std::min(sizeHintForColumn(column) + kCellPadding, kWidestColumn);
        naturalWidths_.push_back(std::max(content, horizontalHeader()->sectionSizeHint(column)));
    }
    FitColumns();
}

bool TZUVADBGridConsulta::NumberColumn(int column) const {
    return !rows_->ColumnAt(column).text && rows_->FieldAt(column).IsNumber();
}

// As its cell draws it: bold where it is a link, with its icon.
int TZUVADBGridConsulta::ContentWidth(const QModelIndex& cell) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return itemDelegateForIndex(cell)->sizeHint(option, cell).width();
}

void TZUVADBGridConsulta::WidenFor(int firstRow, int lastRow) {
    if (std::ssize(naturalWidths_) != filter_->columnCount())
        return;
    bool widened = false;
    for (int column = 0; column < filter_->columnCount(); ++column) {
        if (rows_->ColumnAt(column).width > 0 && !NumberColumn(column))
            continue;
        int& natural = naturalWidths_[static_cast<size_t>(column)];
        for (int row = firstRow; row <= lastRow; ++row) {
            const int content = std::min(ContentWidth(filter_->index(row, column)) + kCellPadding, kWidestColumn);
            if (content > natural) {
                natural = content;
                widened = true;
            }
        }
    }
    if (widened)
        FitColumns();
}

bool TZUVADBGridConsulta::viewportEvent(QEvent* event) {
    // A text cut short by its column shows whole under the pointer.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex cell = indexAt(help->pos());
        if (cell.isValid() && !cell.data().toString().isEmpty() &&
            ContentWidth(cell) + kCellPadding > columnWidth(cell.column())) {
            QToolTip::showText(help->globalPos(), cell.data().toString(), viewport(), visualRect(cell));
            return true;
        }
    }
    return QTableView::viewportEvent(event);
}

// A column of a chosen width keeps it. Every other column gets what its content needs, and the widest text column
// among them takes up the difference to the grid's width.
void TZUVADBGridConsulta::FitColumns() {
    // A reset may resize the grid before the new columns are measured.
    if (naturalWidths_.empty() || std::ssize(naturalWidths_) != rows_->columnCount())
        return;
    std::vector<int> widths = naturalWidths_;
    const auto elastic = [&](int column) { return rows_->ColumnAt(column).width <= 0; };
    const int spare = viewport()->width() - std::reduce(widths.begin(), widths.end());
    const auto claim = [&](int column) {
        return std::tuple(elastic(column), rows_->FieldAt(column).type == FieldType::Text,
                          widths[static_cast<size_t>(column)]);
    };
    const int widestColumn = std::ranges::max(std::views::iota(0, rows_->columnCount()), {}, claim);
    const int narrowest = wraps_ ? kNarrowestWrappedColumn : kNarrowestElasticColumn;
    if (int& widest = widths[static_cast<size_t>(widestColumn)]; elastic(widestColumn))
        widest = std::max(widest + spare, std::min(widest, narrowest));
    for (int column = 0; const int width : widths)
        setColumnWidth(column++, width);
    // The rows take the heights that the new widths give their texts now, not at the next layout: a click goes to
    // the row that it lands on.
    if (wraps_)
        resizeRowsToContents();
    // Captions longer than a chosen width take further lines of the titles.
    horizontalHeader()->headerDataChanged(Qt::Horizontal, 0, rows_->columnCount() - 1);
    updateGeometries();
}

void TZUVADBGridConsulta::Click(const QModelIndex& cell) {
    // The action may have moved the rows under the pointer: the second click of a double click would land on another.
    if (secondClick_)
        return;
    // The action gets a copy of the row, since it may well reload the model.
    if (const auto action = delegate_->StyleOf(cell).onClick)
        action(Row(delegate_->RowOf(cell)));
}

bool TZUVADBGridConsulta::IsEditable() const {
    for (int column = 0; column < rows_->columnCount(); ++column) {
        if (rows_->ColumnAt(column).editable)
            return true;
    }
    return false;
}

} // namespace ui
