#include "platform/ui/dialog_messages.h"

#include "platform/base/thread_call.h"
#include "platform/ui/design_width.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <iostream>

namespace ui {
namespace {

struct Look {
    QMessageBox::Icon icon;
    const char* title;
};

constexpr Look kQuestionLook{QMessageBox::Question, "Atenção"};

Look LookOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information: return {QMessageBox::Information, "Informação"};
    case MessageKind::Warning: return {QMessageBox::Warning, "Atenção"};
    case MessageKind::Error: break;
    }
    return {QMessageBox::Critical, "Erro"};
}

void Fill(QMessageBox& box, Look look, QString text, const QString& title) {
    box.setIcon(look.icon);
    box.setWindowTitle(title.isEmpty() ? look.title : title);
    // Messages quote the database's texts, which must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text.replace("\r\n", "\n").replace('\r', '\n'));
}

// A box closes on the press of its key, and the key's repeats and release go on to the window beneath. There an Enter
// held a moment too long would press whatever has the focus, as "Sair (Esc)" after a run, and an Esc would close it.
// So the keys pressed in the box go nowhere once it has closed, until each is let go. Nor does the box take the
// repeats of a key that was already down when it opened, such as the Enter on the button that started a run, so that
// its message is not dismissed unread.
class KeysOfTheBox : public QObject {
public:
    explicit KeysOfTheBox(QMessageBox& box) : box_(&box) { qApp->installEventFilter(this); }

    static void Exec(QMessageBox& box) {
        auto* keys = new KeysOfTheBox(box);
        box.exec();
        keys->box_ = nullptr;
        keys->GoWhenLetGo();
    }

protected:
    // A key event reaches the filter once for each widget that it is offered to, up to the window.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool held = held_.contains(key->key());
        if (box_) {
            if (type == QEvent::KeyPress && !key->isAutoRepeat() && InBox(receiver))
                held_.insert(key->key());
            else if (type == QEvent::KeyRelease && !key->isAutoRepeat())
                held_.remove(key->key());
            return key->isAutoRepeat() && !held && type != QEvent::KeyRelease && InBox(receiver) && Swallow(event);
        }
        if (!held)
            return false;
        if (!key->isAutoRepeat()) {
            // A press means that the key was let go where the program did not see it.
            held_.remove(key->key());
            GoWhenLetGo();
            if (type != QEvent::KeyRelease)
                return false;
        }
        return Swallow(event);
    }

private:
    bool InBox(const QObject* receiver) const {
        return receiver->isWidgetType() && static_cast<const QWidget*>(receiver)->window() == box_;
    }

    // Accepted, a shortcut's override keeps the key from triggering a shortcut.
    static bool Swallow(QEvent* event) {
        event->accept();
        return true;
    }

    void GoWhenLetGo() {
        if (held_.isEmpty())
            deleteLater();
    }

    QPointer<QMessageBox> box_;
    QSet<int> held_;
};

} // namespace

void ShowMessage(MessageKind kind, const QString& text, const QString& title, const QString& button) {
    CallOnUiThread([&] {
        QMessageBox box(FrontWindow());
        Fill(box, LookOf(kind), text, title);
        if (button.isEmpty())
            box.addButton(QMessageBox::Ok);
        else
            box.setEscapeButton(box.addButton(button, QMessageBox::AcceptRole));
        KeysOfTheBox::Exec(box);
        // Closed by no button, the program is stopping (ui::StopSignals): the message goes where the stop came from.
        if (!box.clickedButton())
            std::cerr << box.text().toStdString() << std::endl;
    });
}

bool Ask(const Question& question) {
    return Choose(question.text, question.title, {"&Sim", "&Não"}, question.defaultAnswer ? 0 : 1) == 0;
}

namespace {

std::optional<int> ChooseIn(Look look, const QString& text, const QString& title, const QStringList& captions,
                            int defaultIndex, int buttonWidth) {
    std::optional<int> chosen;
    CallOnUiThread([&] {
        QMessageBox box(FrontWindow());
        Fill(box, look, text, title);
        for (int index = 0; index < captions.size(); ++index) {
            QPushButton* button = box.addButton(captions[index], QMessageBox::AcceptRole);
            QObject::connect(button, &QPushButton::clicked, [&chosen, index] { chosen = index; });
            if (index == defaultIndex)
                box.setDefaultButton(button);
            if (buttonWidth > 0) {
                button->setFixedWidth(DesignWidth(box, buttonWidth));
                button->setCursor(Qt::PointingHandCursor);
            }
        }
        // A message box can be closed only when it has a button to stand for Esc.
        QPushButton* escape = box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(escape);
        escape->hide();
        KeysOfTheBox::Exec(box);
    });
    return chosen;
}

} // namespace

std::optional<int> Choose(const QString& text, const QString& title, const QStringList& captions, int defaultIndex) {
    return ChooseIn(kQuestionLook, text, title, captions, defaultIndex, 0);
}

std::optional<bool> DialogMessages::AskWith(const Question& question, const QString& yes, const QString& no) {
    QStringList captions{yes, no};
    if (!question.cancel.isEmpty())
        captions << question.cancel;
    const Look look = question.information ? LookOf(MessageKind::Information) : kQuestionLook;
    const std::optional<int> chosen =
        ChooseIn(look, question.text, question.title, captions, question.defaultAnswer ? 0 : 1, question.buttonWidth);
    return chosen && *chosen < 2 ? std::optional(*chosen == 0) : std::nullopt;
}

void CallOnUiThread(const std::function<void()>& call) {
    CallOnThreadOf(*qApp, call);
}

QWidget* FrontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // While the user is in another program, none of our windows is active. A waiting window is passed over too,
    // since it goes away by itself and would take the dialog along.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window && !window->parentWidget())
            return window;
    }
    return nullptr;
}

} // namespace ui
