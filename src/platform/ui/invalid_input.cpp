#include "platform/ui/invalid_input.h"

#include <QLineEdit>
#include <QTabWidget>

namespace ui {

// An edit refuses its text while it is being read, which is a const operation; the focus moves only afterwards.
InvalidInput::InvalidInput(const QWidget* widget, const QString& message)
    : Error(message), widget_(const_cast<QWidget*>(widget)) {}

void InvalidInput::FocusWidget() const {
    if (widget_)
        Focus(widget_);
}

void Require(bool condition, const QWidget* widget, const QString& message) {
    if (!condition)
        throw InvalidInput(widget, message);
}

void Focus(QWidget* widget) {
    for (QWidget* page = widget; !page->isWindow(); page = page->parentWidget()) {
        // A tab widget keeps its pages in a stack of its own.
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
    widget->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(widget->window()->focusWidget()))
        edit->selectAll();
}

} // namespace ui
