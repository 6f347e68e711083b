// How code without a window tells and asks the user. Screens implement it with dialogs; tests script it.
#pragma once

#include <QString>

enum class MessageKind { Information, Warning, Error };

// A question answered by yes or no.
struct Question {
    QString text;
    QString title; // Empty for the usual one.
    bool defaultAnswer = true;
};

// Both calls may come from any thread, and return once the user has answered.
class Messages {
public:
    virtual ~Messages() = default;

    // An empty title stands for the usual one of that kind.
    virtual void Show(MessageKind kind, const QString& text, const QString& title) = 0;
    virtual bool Ask(const Question& question) = 0;
};
