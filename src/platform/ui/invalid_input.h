// How a screen refuses what was typed: the message is shown as a warning and the focus goes to the widget at fault.
//
//     ui::Require(!edtNome->IsBlank(), edtNome, "Informe o nome.");
#pragma once

#include "platform/base/error.h"

#include <QPointer>
#include <QWidget>

namespace ui {

class InvalidInput : public Error {
public:
    InvalidInput(const QWidget* widget, const QString& message);

    void FocusWidget() const;

private:
    QPointer<QWidget> widget_;
};

// Throws InvalidInput unless the condition holds.
void Require(bool condition, const QWidget* widget, const QString& message);

// Gives the widget the focus, turning to the page it is on. An edit's text is selected, ready to be typed over.
void Focus(QWidget* widget);

} // namespace ui
