#include "tests/e2e/support/driver.h"

#include "platform/ui/application.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/job.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <stdexcept>

namespace test {
namespace {

constexpr int kPatienceMs = 60'000;

QString Plain(QString caption) {
    return caption.remove('&').trimmed();
}

bool IsNamed(const QWidget* widget, const QString& name) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && Plain(button->text()) == name)
        return true;
    if (const auto* group = qobject_cast<const QGroupBox*>(widget); group && Plain(group->title()) == name)
        return true;
    // A caption stands for the control under it.
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->buddy() && label->text() == name)
        return true;
    return Plain(widget->accessibleName()) == name || widget->objectName() == name;
}

[[noreturn]] void Fail(const QString& problem) {
    throw std::runtime_error(problem.toStdString());
}

// Steps run inside the event loop, which no exception may cross.
void RunSteps(const std::function<void()>& steps) {
    try {
        steps();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

} // namespace

Driver::Driver() {
    QObject::connect(&watch_, &QTimer::timeout, [this] { Watch(); });
    watch_.start(2);
}

Driver::~Driver() {
    EXPECT_THAT(messages_, testing::IsEmpty()) << "Messages were shown that the test did not take.";
    EXPECT_TRUE(answers_.empty()) << "A question was never asked.";
    EXPECT_TRUE(dialogSteps_.empty()) << "A dialog never opened.";
    EXPECT_TRUE(messageChecks_.empty()) << "A message never showed.";
    EXPECT_TRUE(questionChecks_.empty()) << "A question never showed.";
    EXPECT_TRUE(messageKeys_.empty()) << "No message was closed with its key.";
    EXPECT_FALSE(jobSteps_) << "A job never ran.";
}

void Driver::Show(QWidget& window) {
    window_ = &window;
    window.show();
    Settle();
}

QWidget* Driver::Front() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : window_.data();
}

QWidget* Driver::Search(const QString& name, const QMetaObject& type) const {
    for (QWidget* widget : Front()->findChildren<QWidget*>()) {
        if (widget->isVisible() && type.cast(widget) && (name.isEmpty() || IsNamed(widget, name)))
            return widget;
    }
    return nullptr;
}

QWidget* Driver::Require(const QString& name, const QMetaObject& type) const {
    QWidget* widget = Search(name, type);
    if (!widget)
        Fail(QString("No %1 \"%2\" is shown in \"%3\".").arg(type.className(), name, Front()->windowTitle()));
    return widget;
}

void Driver::Click(const QString& name) {
    Settle();
    if (!Search(name, QAbstractButton::staticMetaObject) && ClickPageOrMenu(name))
        return;
    auto* button = Find<QAbstractButton>(name);
    // Near the left edge, where a check box has its box.
    ClickAt(button, {8, button->height() / 2});
}

bool Driver::ClickPageOrMenu(const QString& name) {
    for (QTabBar* tabs : Front()->findChildren<QTabBar*>()) {
        for (int page = 0; tabs->isVisible() && page < tabs->count(); ++page) {
            if (tabs->isTabVisible(page) && Plain(tabs->tabText(page)) == name) {
                ClickAt(tabs, tabs->tabRect(page).center());
                return true;
            }
        }
    }
    for (QAction* entry : Front()->findChildren<QAction*>()) {
        if (qobject_cast<QMenu*>(entry->parent()) && Plain(entry->text()) == name) {
            entry->trigger();
            Settle();
            return true;
        }
    }
    return false;
}

void Driver::ClickAt(QWidget* widget, QPoint point) {
    const QPointer<QWidget> alive(widget);
    QTest::mousePress(widget, Qt::LeftButton, {}, point);
    if (alive)
        QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
    Settle();
}

void Driver::Type(const QString& name, const QString& text) {
    QWidget* control = Find(name);
    if (!control->isEnabled())
        Fail(QString("\"%1\" is disabled.").arg(name));
    // A group's caption stands for its first edit.
    ui::Focus(qobject_cast<QGroupBox*>(control) ? control->findChild<QLineEdit*>() : control);
    Settle();
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Home);
    Type(text);
}

void Driver::Type(const QString& text) {
    for (const QChar character : text)
        SendKey(static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
}

void Driver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    const bool printable = key < Qt::Key_Escape && !(modifiers & ~Qt::KeypadModifier);
    SendKey(key, printable ? QString(QChar(key)) : QString(), modifiers);
}

void Driver::SendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QWidget* focused = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Press, focused ? focused : Front(), key, text, modifiers);
    // The press may have moved the focus or closed the window.
    if (QApplication::focusWidget())
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), key, text, modifiers);
    Settle();
}

void Driver::Repeat(Qt::Key key) {
    SendToFront(key, true, true);
    Settle();
}

void Driver::Release(Qt::Key key) {
    SendToFront(key, false, false);
    Settle();
}

// A window that has just opened may not have been made active yet, so it is found as the front one.
void Driver::SendToFront(Qt::Key key, bool press, bool repeat) {
    QWidget* front = Front();
    QTest::simulateEvent(front->focusWidget() ? front->focusWidget() : front, press, key, {}, {}, repeat);
}

void Driver::Select(const QString& name, const QString& item) {
    auto* combo = Find<QComboBox>(name);
    const int index = combo->findText(item);
    if (index < 0 || !combo->isEnabled())
        Fail(QString("\"%1\" does not offer \"%2\".").arg(name, item));
    combo->setFocus();
    Settle();
    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyPress(combo->view(), Qt::Key_Return);
    Settle();
}

void Driver::ClickCell(QTableView* grid, int row, const QString& column) {
    const QAbstractItemModel* model = grid->model();
    for (int index = 0; row < model->rowCount() && index < model->columnCount(); ++index) {
        if (model->headerData(index, Qt::Horizontal) == column) {
            grid->setFocus();
            grid->scrollTo(model->index(row, index));
            return ClickAt(grid->viewport(), grid->visualRect(model->index(row, index)).center());
        }
    }
    Fail(QString("The grid has no row %1 with a column \"%2\".").arg(row).arg(column));
}

QStringList Driver::RowsOf(const QTableView* grid) {
    const QAbstractItemModel* model = grid->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

QString Driver::HeadersOf(const QTableView* grid) {
    const QAbstractItemModel* model = grid->model();
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    return headers.join('|');
}

void Driver::WillAnswer(const QString& fragment, const QString& button) {
    answers_.push_back({fragment, button});
}

void Driver::InNextDialog(std::function<void()> steps) {
    dialogSteps_.push_back(std::move(steps));
}

void Driver::DuringNextJob(std::function<void()> steps) {
    jobSteps_ = std::move(steps);
}

void Driver::WaitUntil(const std::function<bool()>& condition) {
    if (!QTest::qWaitFor(condition, kPatienceMs))
        Fail("What the test waited for did not happen.");
}

void Driver::Screenshot(const QString& name, QWidget* window) {
    const QString folder = qEnvironmentVariable("SICOM_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE((window ? window : Front())->grab().save(QDir(folder).filePath(name + ".png")));
}

// Serves what the last event left queued. With no window manager, the front window must be made active by hand.
void Driver::Settle() {
    QCoreApplication::processEvents();
    if (QWidget* front = Front(); front && front->isVisible() && QApplication::activeWindow() != front) {
        front->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([front] { return QApplication::activeWindow() == front; }));
    }
    QCoreApplication::processEvents();
}

// A timer does not fire again while its slot runs, so whatever may open a further dialog is queued.
void Driver::Watch() {
    if (jobSteps_ && ui::Application::Instance().IsRunningJob())
        QTimer::singleShot(0, &watch_, [steps = std::exchange(jobSteps_, {})] { RunSteps(steps); });

    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialogsInHand_.contains(dialog))
        return;
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return AnswerBox(box);
    // A dialog that opens with a job of its own, as the preview does, takes no input until that is over.
    if (std::ranges::any_of(dialog->findChildren<ui::Job*>(), &ui::Job::IsRunning))
        return;
    dialogsInHand_.append(dialog);
    QTimer::singleShot(0, &watch_, [this, open = QPointer(dialog)] { WorkDialog(open); });
}

void Driver::AnswerBox(QMessageBox* box) {
    Screenshot(box->buttons().size() == 1 ? "last-message" : "last-question", box);
    if (box->buttons().size() == 1) {
        messages_ << box->text();
        if (!messageChecks_.empty()) {
            const std::function<void()> check = std::move(messageChecks_.front());
            messageChecks_.pop_front();
            check();
        }
        if (!messageKeys_.empty()) {
            const Qt::Key key = messageKeys_.front();
            messageKeys_.pop_front();
            return SendToFront(key, true, false);
        }
        return box->buttons().first()->click();
    }
    if (!questionChecks_.empty()) {
        const std::function<void()> check = std::move(questionChecks_.front());
        questionChecks_.pop_front();
        check();
    }
    if (!answers_.empty() && box->text().contains(answers_.front().fragment)) {
        if (answers_.front().button == kEscape) {
            answers_.pop_front();
            return QTest::keyClick(box, Qt::Key_Escape);
        }
        // Only what the user can see: a question's hidden button stands for Esc.
        for (QAbstractButton* button : box->buttons()) {
            if (button->isVisible() && Plain(button->text()) == answers_.front().button) {
                answers_.pop_front();
                return button->click();
            }
        }
    }
    ADD_FAILURE() << "Unexpected question: " << box->text().toStdString();
    box->close();
}

void Driver::WorkDialog(const QPointer<QWidget>& dialog) {
    if (!dialogSteps_.empty()) {
        const std::function<void()> steps = std::move(dialogSteps_.front());
        dialogSteps_.pop_front();
        Settle();
        RunSteps(steps);
    }
    if (dialog && dialog->isVisible()) {
        ADD_FAILURE() << "Nothing closed the dialog \"" << dialog->windowTitle().toStdString() << '"';
        dialog->hide();
    }
    dialogsInHand_.removeAll(dialog);
}

} // namespace test
