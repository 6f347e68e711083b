#include "platform/ui/input_lock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTabBar>

namespace ui {
namespace {

bool ChangesSomething(const QObject* receiver, const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return !qobject_cast<const QScrollBar*>(receiver);
    case QEvent::Wheel: return qobject_cast<const QComboBox*>(receiver) || qobject_cast<const QTabBar*>(receiver);
    case QEvent::Close:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::KeyPress:
    case QEvent::Shortcut: return true;
    default: return false;
    }
}

bool IsEscape(const QEvent* event) {
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

} // namespace

InputLock::InputLock(QAbstractButton* cancelButton) : cancelButton_(cancelButton) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup)
            windows_.append(window);
    }
    qApp->installEventFilter(this);
}

bool InputLock::eventFilter(QObject* receiver, QEvent* event) {
    if (!ChangesSomething(receiver, event) || !Locks(receiver))
        return false;
    if (IsEscape(event)) {
        if (cancelButton_)
            cancelButton_->click();
    } else if (receiver == cancelButton_) {
        return false;
    }
    // Ignoring a close refuses it; accepting anything else keeps it from the receiver's parents.
    event->setAccepted(event->type() != QEvent::Close);
    return true;
}

// Shortcuts go to objects that are no widgets, but belong to one.
bool InputLock::Locks(QObject* receiver) const {
    while (receiver && !receiver->isWidgetType())
        receiver = receiver->parent();
    return receiver && windows_.contains(static_cast<QWidget*>(receiver)->window());
}

} // namespace ui
