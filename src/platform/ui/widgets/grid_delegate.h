// How the grid paints its cells and which control it opens in each.
#pragma once

#include "platform/table/table_model.h"
#include "platform/ui/icons.h"
#include "platform/ui/widgets/choices.h"

#include <QHash>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractProxyModel;

namespace ui {

// What sets a column apart: {.mask = "99"} or {.icon = IconeDoStatus}.
struct ColumnStyle {
    std::vector<Choice> choices;             // edited with this pick list
    QString mask;                            // edited with this MaskedEdit mask
    bool digitsOnly = false;                 // a text in which only the digits can be typed
    bool dateText = false;                   // a text that holds a date: typed and refused as one, kept as 31/12/2020
    std::function<Icon(const Row&)> icon;    // beside the text, or centred when there is none
    std::function<void(const Row&)> onClick; // makes the cells links; guarded
    QColor background;                       // by default green where the user can type
    bool centered = false;
};

struct GridColors {
    QColor par{0xf6, 0xf9, 0xf9};
    QColor impar{0xff, 0xff, 0xff};
    QColor linha{0xc9, 0xe4, 0xe7}; // the current row
    // Given, the current cell alone stands out of its row, and every other cell keeps its row's colour, where the user
    // can type too; a cell that may not change then takes `travada`, and its text is bold while it is the current one.
    QColor celula = {};
    QColor travada = {};
    // The text colour of each row, as a list that marks its rows' state; the palette's where it gives none.
    std::function<QColor(const Row&)> texto = {};
};

// The pale rows that the older screens paint, the odd ones (counted from one) in the darker tone, in black text.
GridColors PaleRows();

class GridDelegate : public QStyledItemDelegate {
public:
    // Cells are those of `shown`, a view of `rows`.
    GridDelegate(const TableModel* rows, const QAbstractProxyModel* shown, QObject* parent);

    void SetColumnStyle(const QString& field, ColumnStyle style) { styles_[field.toUpper()] = std::move(style); }
    void SetRadioButton(bool shown) { radioButton_ = shown; }
    void SetColors(const GridColors& colors) { colors_ = colors; }

    const ColumnStyle& StyleOf(const QModelIndex& cell) const;
    const Row& RowOf(const QModelIndex& cell) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& cell) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cell) const override;
    void setEditorData(QWidget* editor, const QModelIndex& cell) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const override;

private:
    int RadioWidth(const QModelIndex& cell) const;
    bool IsCurrent(const QStyleOptionViewItem& option, const QModelIndex& cell) const;
    QColor Background(const QStyleOptionViewItem& option, const QModelIndex& cell) const;

    const TableModel* rows_;
    const QAbstractProxyModel* shown_;
    QHash<QString, ColumnStyle> styles_;
    bool radioButton_ = false;
    GridColors colors_;
};

} // namespace ui
