// No exception may cross Qt's event loop. Screens therefore connect their signals through these, which show
// whatever the slot throws and end the user's action there.
//
//     ui::OnClick(btnOk, [this] { Confirmar(); });
//     ui::Connect(comboTipo, &QComboBox::currentIndexChanged, this, [this] { TipoAlterado(); });
#pragma once

#include <QObject>

#include <concepts>
#include <functional>

class QAbstractButton;

namespace ui {

// Runs `action` now. False when it threw; the error has then been shown.
bool Guard(const std::function<void()>& action);

// The slot takes either all the signal's arguments or none.
template <typename Sender, typename Emitter, typename... Arguments, typename Slot>
void Connect(const Sender* sender, void (Emitter::*signal)(Arguments...), const QObject* context, Slot slot) {
    if constexpr (std::invocable<Slot>)
        QObject::connect(sender, signal, context, [slot] { Guard(slot); });
    else
        QObject::connect(sender, signal, context,
                         [slot](Arguments... arguments) { Guard([&] { slot(arguments...); }); });
}

void OnClick(QAbstractButton* button, std::function<void()> action);

// Runs `action` once the event at hand is over, unless `context` is gone by then. Dialogs that answer a change of
// focus or of a model open this way.
void Later(QObject* context, std::function<void()> action);

} // namespace ui
