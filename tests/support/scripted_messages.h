// Stands in for the user: keeps what was shown and answers questions from a queue.
#pragma once

#include "platform/base/messages.h"

#include <QStringList>

#include <deque>
#include <mutex>
#include <vector>

namespace test {

//     messages.WillAnswer("Deseja continuar", false);
//     ...
//     EXPECT_THAT(messages.Shown(), ElementsAre("Operação cancelada."));
//
// A question that was not expected fails the test, and so does an answer that was never asked for.
class ScriptedMessages : public Messages {
public:
    ~ScriptedMessages() override;

    // Expects, after those already queued, a question that contains `fragment`.
    // No answer stands for closing it.
    void WillAnswer(const QString& fragment, std::optional<bool> answer);
    // From now on answers whatever is asked, for runs whose questions depend on the data.
    void AnswerEveryQuestion(bool answer) { always_ = answer; }

    // In the order in which they came.
    QStringList Shown() const;
    QStringList Shown(MessageKind kind) const;
    // The caption of each, in the same order.
    QStringList Titles() const;
    QStringList Asked() const;

    void Show(MessageKind kind, const QString& text, const QString& title) override;
    bool Ask(const Question& question) override { return AskWith(question, {}, {}).value_or(false); }
    std::optional<bool> AskWith(const Question& question, const QString& yes, const QString& no) override;

private:
    struct Message {
        MessageKind kind;
        QString text;
        QString title;
    };
    struct Answer {
        QString fragment;
        std::optional<bool> yes;
    };

    std::vector<Message> All() const;

    mutable std::mutex mutex_;
    std::vector<Message> shown_;
    QStringList asked_;
    std::deque<Answer> answers_;
    std::optional<bool> always_;
};

} // namespace test
