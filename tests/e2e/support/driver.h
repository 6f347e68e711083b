// Works a screen as its user does, with real mouse and key events.
//
// A click returns once all it set off is over, jobs and dialogs included. So whatever is to happen in between is
// announced beforehand:
//
//     WillAnswer("Deseja realmente excluir", "Sim");
//     Click("Excluir");
//     EXPECT_THAT(TakeMessages(), ElementsAre("Registro Excluído com Sucesso!!!"));
//
//     InNextDialog([&] { Type("Localizar", "saude"); Click("Confirmar"); });
//     Click("Consulta tabela de Entidades");
//
// A message with only "OK" is dismissed and kept for TakeMessages. A question or dialog that was not announced, an
// announcement that did not come true and a message that was never taken each fail the test.
#pragma once

#include "tests/support/printing.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class QMessageBox;
class QTableView;

namespace test {

class Driver {
public:
    Driver();
    ~Driver();

    // Shows the window that is to be driven.
    void Show(QWidget& window);

    // The visible widget of the front window that has this caption (without "&"), hint or object name; without a name,
    // the first of its type. Throws when there is none.
    template <typename Widget = QWidget>
    Widget* Find(const QString& name = {}) {
        return static_cast<Widget*>(Require(name, Widget::staticMetaObject));
    }
    bool IsShown(const QString& name) { return Search(name, QWidget::staticMetaObject); }

    // A button, a check box, the title of a page, or an entry of a button's menu.
    void Click(const QString& name);
    // Replaces the text of a control, and stays in it.
    void Type(const QString& name, const QString& text);
    // These go to the control that has the focus.
    void Type(const QString& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // What the keyboard sends while a key is held down, and when it is let go: to the front window's focused control.
    void Repeat(Qt::Key key);
    void Release(Qt::Key key);
    // Picks the item of a drop-down list.
    void Select(const QString& name, const QString& item);

    // `column` is its title. Rows count as shown, from 0.
    void ClickCell(QTableView* grid, int row, const QString& column);
    // One text to a row: "1|PREFEITURA|1.234,50".
    static QStringList RowsOf(const QTableView* grid);
    // The column titles: "Entidade|Nome".
    static QString HeadersOf(const QTableView* grid);

    // `button` is the caption of a button on view, or kEscape for closing the question with Esc.
    void WillAnswer(const QString& fragment, const QString& button);
    static constexpr auto kEscape = "Esc";
    // The steps work on that dialog, and must close it.
    void InNextDialog(std::function<void()> steps);
    // The steps run once a job is under way. The test must hold the job back until then.
    void DuringNextJob(std::function<void()> steps);
    // The check runs while the next message is on screen, before it is dismissed.
    void WhileNextMessage(std::function<void()> check) { messageChecks_.push_back(std::move(check)); }
    // The same for the next question, before it is answered.
    void WhileNextQuestion(std::function<void()> check) { questionChecks_.push_back(std::move(check)); }
    // The next message is closed as its user closes it with the key, which stays down until Release.
    void PressInNextMessage(Qt::Key key) { messageKeys_.push_back(key); }
    QStringList TakeMessages() { return std::exchange(messages_, {}); }

    // Serves events until the condition holds; fails after a generous while.
    void WaitUntil(const std::function<bool()>& condition);

    // Saves the front window as <name>.png in the folder named by SICOM_SCREENSHOTS, when that is set.
    void Screenshot(const QString& name, QWidget* window = nullptr);

private:
    struct Answer {
        QString fragment;
        QString button;
    };

    QWidget* Front() const;
    QWidget* Search(const QString& name, const QMetaObject& type) const;
    QWidget* Require(const QString& name, const QMetaObject& type) const;
    bool ClickPageOrMenu(const QString& name);
    void ClickAt(QWidget* widget, QPoint point);
    void SendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);
    void SendToFront(Qt::Key key, bool press, bool repeat);
    void Settle();
    void Watch();
    void AnswerBox(QMessageBox* box);
    void WorkDialog(const QPointer<QWidget>& dialog);

    QPointer<QWidget> window_;
    QTimer watch_;
    QList<QPointer<QWidget>> dialogsInHand_;
    std::deque<Answer> answers_;
    std::deque<std::function<void()>> dialogSteps_;
    std::deque<std::function<void()>> messageChecks_;
    std::deque<std::function<void()>> questionChecks_;
    std::deque<Qt::Key> messageKeys_;
    std::function<void()> jobSteps_;
    QStringList messages_;
};

} // namespace test
