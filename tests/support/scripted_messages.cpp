#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

namespace test {

ScriptedMessages::~ScriptedMessages() {
    for (const Answer& answer : answers_)
        ADD_FAILURE() << "Never asked: " << answer.fragment.toStdString();
}

void ScriptedMessages::WillAnswer(const QString& fragment, std::optional<bool> answer) {
    const std::scoped_lock lock(mutex_);
    answers_.push_back({fragment, answer});
}

QStringList ScriptedMessages::Shown() const {
    QStringList texts;
    for (const Message& message : All())
        texts.append(message.text);
    return texts;
}

QStringList ScriptedMessages::Shown(MessageKind kind) const {
    QStringList texts;
    for (const Message& message : All()) {
        if (message.kind == kind)
            texts.append(message.text);
    }
    return texts;
}

QStringList ScriptedMessages::Titles() const {
    QStringList titles;
    for (const Message& message : All())
        titles.append(message.title);
    return titles;
}

std::vector<ScriptedMessages::Message> ScriptedMessages::All() const {
    const std::scoped_lock lock(mutex_);
    return shown_;
}

QStringList ScriptedMessages::Asked() const {
    const std::scoped_lock lock(mutex_);
    return asked_;
}

void ScriptedMessages::Show(MessageKind kind, const QString& text, const QString& title) {
    const std::scoped_lock lock(mutex_);
    shown_.push_back({kind, text, title});
}

std::optional<bool> ScriptedMessages::AskWith(const Question& question, const QString&, const QString&) {
    const std::scoped_lock lock(mutex_);
    asked_.append(question.text);
    if (always_)
        return *always_;
    if (answers_.empty() || !question.text.contains(answers_.front().fragment)) {
        ADD_FAILURE() << "Unexpected question: " << question.text.toStdString();
        return false;
    }
    const std::optional<bool> yes = answers_.front().yes;
    answers_.pop_front();
    return yes;
}

} // namespace test
