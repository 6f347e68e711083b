#include "platform/ui/guard.h"

#include "platform/base/handover.h"
#include "platform/ui/application.h"

#include <QAbstractButton>

namespace ui {

bool Guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (...) {
        Application::Instance().ShowError(std::current_exception());
        return false;
    }
}

void OnClick(QAbstractButton* button, std::function<void()> action) {
    Connect(button, &QAbstractButton::clicked, button, std::move(action));
}

void Later(QObject* context, std::function<void()> action) {
    // As Qt's queue of posted events does, whatever was posted to `context` comes before its running.
    HandOver(context);
    QMetaObject::invokeMethod(
        context,
        [context, action = std::move(action)] {
            TakeOver(context);
            Guard(action);
        },
        Qt::QueuedConnection);
}

} // namespace ui
