// What becomes of what was typed and not yet saved when the user leaves it: a screen closed by any of its ways out, an
// annex closed for another. The user chooses between "Salvar", "Descartar" and "Cancelar".
//
//     bool TFrmNotas::CanClose() {
//         return ui::SettleChanges({.pending = registro_->IsModified(),
//                                   .save = [this] { return Confirma(); },
//                                   .discard = [this] { registro_->Cancel(); }});
//     }
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

struct UnsavedChanges {
    // Whether anything was typed since the last save.
    bool pending = false;
    // As the screen's own save button does it, checks included. False, or an exception, when the save was refused.
    std::function<bool()> save;
    // As leaving without saving leaves it, mostly what the screen's own cancel button does. Also run when nothing is
    // pending.
    std::function<void()> discard;
    // The question; the usual one when empty.
    QString question = {};
    // Where the changes were typed, turned to on its tabs before the question, so that the user sees what it is about.
    QWidget* shown = nullptr;
};

// True once the changes were saved or discarded, or when there were none: what they belong to may go. False when the
// user chose to stay, closed the question, or the save was refused, so that nothing typed is lost.
bool SettleChanges(const UnsavedChanges& changes);

} // namespace ui
