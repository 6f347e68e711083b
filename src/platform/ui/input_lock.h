// While it lives, the windows that were open when it was made cannot be closed and take no input, apart from scrolling
// and one cancel button. Windows opened later, such as a question of the running job, work as usual.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace ui {

class InputLock : public QObject {
public:
    // The button may be null.
    explicit InputLock(QAbstractButton* cancelButton);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool Locks(QObject* receiver) const;

    QPointer<QAbstractButton> cancelButton_;
    QList<QPointer<QWidget>> windows_;
};

} // namespace ui
