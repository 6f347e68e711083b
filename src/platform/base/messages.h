// How code without a window tells and asks the user. Screens implement it with dialogs; tests script it.
#pragma once

#include <QString>

#include <optional>

enum class MessageKind { Information, Warning, Error };

// A question answered by yes or no.
struct Question {
    QString text;
    QString title; // Empty for the usual one.
    bool defaultAnswer = true;
    // With AskWith, the caption of a third button that answers nothing, as closing the question does; none when empty.
    QString cancel;
    // Drawn as a piece of information rather than a question.
    bool information = false;
    // With AskWith, the width of each button in pixels beside an 11-pixel font (ui::DesignWidth), which then shows a
    // pointing hand; 0 fits each to its caption.
    int buttonWidth = 0;
};

// All calls may come from any thread, and return once the user has answered.
class Messages {
public:
    virtual ~Messages() = default;

    // An empty title stands for the usual one of that kind.
    virtual void Show(MessageKind kind, const QString& text, const QString& title) = 0;
    virtual bool Ask(const Question& question) = 0;
    // With its own captions for yes and no. Gives nothing when the user closes the question without answering.
    virtual std::optional<bool> AskWith(const Question& question, const QString& /*yes*/, const QString& /*no*/) {
        return Ask(question);
    }
};
