#include "platform/ui/widgets/choices.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

std::vector<Choice> TextChoices(const QStringList& texts) {
    std::vector<Choice> choices;
    for (const QString& text : texts)
        choices.push_back({text, text});
    return choices;
}

ComboBox::ComboBox(std::vector<Choice> choices, QWidget* parent) : QComboBox(parent) {
    setMaxVisibleItems(16);
    SetChoices(std::move(choices));
}

void ComboBox::SetChoices(std::vector<Choice> choices) {
    // Filling an empty list makes its first item current, which is nobody's choice.
    const QSignalBlocker silence(this);
    clear();
    choices_ = std::move(choices);
    for (const Choice& choice : choices_)
        addItem(choice.text);
    SetValue({});
}

Value ComboBox::GetValue() const {
    return currentIndex() < 0 ? unlisted_ : choices_[static_cast<size_t>(currentIndex())].value;
}

void ComboBox::SetValue(const Value& value) {
    // Compared as text: a code is a number in one of the suite's tables and a text in the next.
    const QString wanted = value.Text().trimmed();
    const auto found =
        std::ranges::find(choices_, wanted, [](const Choice& choice) { return choice.value.Text().trimmed(); });
    const bool listed = found != choices_.end();
    unlisted_ = listed ? Value() : value;
    setPlaceholderText(unlisted_.Text());
    setCurrentIndex(listed ? static_cast<int>(found - choices_.begin()) : -1);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    const bool isArrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (isArrow && !event->modifiers().testFlag(Qt::AltModifier))
        event->ignore();
    else
        QComboBox::keyPressEvent(event);
}

// The list opens as wide as its longest item, within the screen.
void ComboBox::showPopup() {
    const int items = view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 24;
    view()->setMinimumWidth(std::min(std::max(items, width()), screen()->availableGeometry().width()));
    QComboBox::showPopup();
}

// An item longer than the box shows whole under the pointer.
bool ComboBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        if (fontMetrics().horizontalAdvance(currentText()) > text.width())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), currentText(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QComboBox::event(event);
}

// A wheel turned in passing must not change a record.
void ComboBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

} // namespace ui
