// Messages and questions as modal dialogs. Everything here may be called from any thread: a job waits for the answer
// while the dialog opens on the UI thread.
#pragma once

#include "platform/base/messages.h"

#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace ui {

// `button` captions its one button, "OK" by default.
void ShowMessage(MessageKind kind, const QString& text, const QString& title = {}, const QString& button = {});

// "Sim" or "Não"; closing the dialog answers no.
bool Ask(const Question& question);

// A question with its own button captions. Gives the index of the one pressed, or nothing when the dialog was closed.
std::optional<int> Choose(const QString& text, const QString& title, const QStringList& captions, int defaultIndex = 0);

class DialogMessages : public Messages {
public:
    void Show(MessageKind kind, const QString& text, const QString& title) override { ShowMessage(kind, text, title); }
    bool Ask(const Question& question) override { return ui::Ask(question); }
    std::optional<bool> AskWith(const Question& question, const QString& yes, const QString& no) override;
};

// Runs `call` on the UI thread and waits for it. What it throws is thrown to the caller.
void CallOnUiThread(const std::function<void()>& call);

// The window over which a dialog should open now; null when there is none. For the UI thread only.
QWidget* FrontWindow();

} // namespace ui
