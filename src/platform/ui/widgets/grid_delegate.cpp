#include "platform/ui/widgets/grid_delegate.h"

#include "platform/table/field_text.h"
#include "platform/ui/guard.h"
#include "platform/ui/theme.h"
#include "platform/ui/widgets/edits.h"
#include "platform/values/dates.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QPainter>

namespace ui {
namespace {

constexpr int kIconSize = 16;
constexpr int kRadioWidth = 24;
constexpr int kTextMargin = 3;

TextEdit* NewEdit(const Field& field, const ColumnStyle& style) {
    if (style.dateText)
        return new DateEdit;
    if (!style.mask.isEmpty())
        return new MaskedEdit(style.mask);
    if (style.digitsOnly)
        return new DigitsEdit;
    switch (field.type) {
    case FieldType::Money: return new MoneyEdit;
    case FieldType::Real: return new RealEdit;
    case FieldType::Date: return new MaskedEdit("99/99/9999");
    default: return new TextEdit;
    }
}

void PaintRadioButton(QPainter* painter, const QRect& area, bool checked) {
    QStyleOptionButton radio;
    radio.rect = QRect(0, 0, kIconSize - 2, kIconSize - 2);
    radio.rect.moveCenter(area.center());
    radio.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, painter);
}

} // namespace

GridColors PaleRows() {
    return {.par = QColor(247, 247, 239), .impar = QColor(239, 239, 230), .texto = [](const Row&) {
                return QColor(Qt::black);
            }};
}

GridDelegate::GridDelegate(const TableModel* rows, const QAbstractProxyModel* shown, QObject* parent)
    : QStyledItemDelegate(parent), rows_(rows), shown_(shown) {}

const ColumnStyle& GridDelegate::StyleOf(const QModelIndex& cell) const {
    static const ColumnStyle plain;
    const auto found = styles_.constFind(rows_->ColumnAt(cell.column()).field.toUpper());
    return found == styles_.constEnd() ? plain : *found;
}

const Row& GridDelegate::RowOf(const QModelIndex& cell) const {
    return rows_->Rows()[shown_->mapToSource(cell).row()];
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const {
    QStyledItemDelegate::initStyleOption(option, cell);
    const ColumnStyle& style = StyleOf(cell);
    option->text.replace(QChar::LineSeparator, ' ');
    if (colors_.texto) {
        if (const QColor color = colors_.texto(RowOf(cell)); color.isValid()) {
            for (const auto group : {QPalette::Active, QPalette::Inactive})
                option->palette.setColor(group, QPalette::Text, color);
        }
    }
    // A link that wraps reads from the left, as text does.
    if (style.centered || (style.onClick && !option->features.testFlag(QStyleOptionViewItem::WrapText)))
        option->displayAlignment = Qt::AlignCenter;
    if (style.onClick) {
        option->font.setBold(true);
        option->palette.setColor(QPalette::Active, QPalette::Text, kAccentColor);
        option->palette.setColor(QPalette::Inactive, QPalette::Text, kAccentColor);
        option->palette.setColor(QPalette::HighlightedText, kAccentColor);
    }
    if (style.icon && !option->text.isEmpty()) {
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = IconOf(style.icon(RowOf(cell)));
        option->decorationSize = {kIconSize, kIconSize};
    }
}

bool GridDelegate::IsCurrent(const QStyleOptionViewItem& option, const QModelIndex& cell) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view && view->currentIndex() == cell;
}

QColor GridDelegate::Background(const QStyleOptionViewItem& option, const QModelIndex& cell) const {
    const ColumnStyle& style = StyleOf(cell);
    const bool editable = cell.flags().testFlag(Qt::ItemIsEditable); // a locked cell of an editable column is not
    // Painted here, since the style sheet gives the view a palette of its own.
    const QColor row = option.features.testFlag(QStyleOptionViewItem::Alternate) ? colors_.par : colors_.impar;
    if (colors_.celula.isValid()) {
        if (IsCurrent(option, cell))
            return colors_.celula;
        if (style.background.isValid())
            return style.background;
        return !editable && colors_.travada.isValid() ? colors_.travada : row;
    }
    if (option.state.testFlag(QStyle::State_Selected))
        return colors_.linha;
    if (style.background.isValid())
        return style.background;
    return editable ? kEditableCellColor : row;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const {
    const ColumnStyle& style = StyleOf(cell);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(option.rect, Background(option, cell));

    QStyleOptionViewItem content = option;
    content.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (colors_.travada.isValid() && IsCurrent(option, cell) && !cell.flags().testFlag(Qt::ItemIsEditable))
        content.font.setBold(true);
    content.rect.adjust(RadioWidth(cell) + kTextMargin, 0, -kTextMargin, 0);
    QStyledItemDelegate::paint(painter, content, cell);

    if (RadioWidth(cell) > 0)
        PaintRadioButton(painter, QRect(option.rect.topLeft(), QSize(kRadioWidth, option.rect.height())), selected);
    if (style.icon && cell.data().toString().isEmpty()) {
        QRect area(0, 0, kIconSize, kIconSize);
        area.moveCenter(option.rect.center());
        IconOf(style.icon(RowOf(cell))).paint(painter, area);
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->save();
        painter->setPen(kAccentColor);
        painter->drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
    }
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& cell) const {
    // A text that wraps is measured within the margins that it is drawn in.
    QStyleOptionViewItem measured = option;
    if (measured.rect.isValid())
        measured.rect.adjust(RadioWidth(cell) + kTextMargin, 0, -kTextMargin, 0);
    return QStyledItemDelegate::sizeHint(measured, cell) + QSize(RadioWidth(cell), 0);
}

int GridDelegate::RadioWidth(const QModelIndex& cell) const {
    return radioButton_ && cell.column() == 0 ? kRadioWidth : 0;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cell) const {
    const ColumnStyle& style = StyleOf(cell);
    if (!style.choices.empty())
        return new ComboBox(style.choices, parent);
    const Field& field = rows_->FieldAt(cell.column());
    TextEdit* edit = NewEdit(field, style);
    edit->setParent(parent);
    edit->LimitTo(field);
    edit->setMinimumWidth(0);
    edit->setMaximumWidth(QWIDGETSIZE_MAX);
    // What it refuses names the cell: "Valor (linha 3)".
    const QString caption = cell.model()->headerData(cell.column(), Qt::Horizontal).toString().trimmed();
    edit->setAccessibleName(QString("%1 (linha %2)").arg(caption.isEmpty() ? field.name : caption).arg(cell.row() + 1));
    return edit;
}

// A date text that an older program let through as no date is typed again from a blank edit.
void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& cell) const {
    const Value stored = RowOf(cell)[rows_->FieldAt(cell.column()).name];
    const bool noDate = StyleOf(cell).dateText && !stored.IsNull() && !ParseDate(stored.Text());
    dynamic_cast<Editor&>(*editor).SetValue(noDate ? Value() : stored);
}

// The model is given text, so that it refuses what does not suit the field in its one way.
void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const {
    try {
        const Value value = dynamic_cast<Editor&>(*editor).GetValue();
        const bool isText = value.GetType() == Value::Type::Text;
        if (StyleOf(cell).dateText)
            model->setData(cell, value.IsNull() ? QString() : FormatDate(value.Date()));
        else
            model->setData(cell, isText ? value.Text() : EditText(rows_->FieldAt(cell.column()), value));
    } catch (...) {
        Later(parent(), [refusal = std::current_exception()] { std::rethrow_exception(refusal); });
    }
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

} // namespace ui
