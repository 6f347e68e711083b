#include "platform/ui/unsaved_changes.h"

#include "platform/ui/dialog_messages.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace ui {
namespace {

constexpr auto kQuestion = "Deseja salvar as alterações feitas?";

enum Answer { Save, Discard, Stay };

// Turns each page of a tab or stack that holds the widget to the front, a tab through its tab bar.
void BringToFront(QWidget* widget) {
    for (QWidget* page = widget; page && !page->isWindow(); page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(page);
        else
            stack->setCurrentWidget(page);
    }
}

} // namespace

bool SettleChanges(const UnsavedChanges& changes) {
    if (changes.pending) {
        BringToFront(changes.shown);
        // Closing the question, or the end of its loop as the program stops, is staying: nothing is stored unasked.
        const std::optional<int> answer = Choose(changes.question.isEmpty() ? QString(kQuestion) : changes.question,
                                                 "Confirmação", {"&Salvar", "&Descartar", "&Cancelar"}, Save);
        switch (answer.value_or(Stay)) {
        case Save: return changes.save();
        case Discard: break;
        default: return false;
        }
    }
    if (changes.discard)
        changes.discard();
    return true;
}

} // namespace ui
