// The frame of every screen: a title band, a body and a bar of buttons. The same class serves as a child of the main
// window and as a modal dialog.
//
// Enter and Down move the focus to the next control and Up to the previous one, unless the control has its own use for
// the key. Esc closes the screen.
#pragma once

#include "platform/ui/icons.h"

#include <QDialog>

#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {

class Screen : public QDialog {
    Q_OBJECT

public:
    explicit Screen(const QString& title, QWidget* parent = nullptr);

    // The text of the title band, which a blank text hides. The window's own caption is setWindowTitle.
    void SetTitle(const QString& title);

    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    QVBoxLayout* Body() const { return body_; }

    // Buttons line up at the right of the bar in the order they are added; actions are guarded.
    QPushButton* AddButton(const QString& caption, std::function<void()> action, Icon icon = Icon::None);
    void AddButton(QWidget* button);
    QPushButton* AddPrimaryButton(const QString& caption, std::function<void()> action);
    QPushButton* AddCloseButton(const QString& caption = "Sair (Esc)");
    // Puts a widget at the left of the bar; one that expands sideways takes the bar up to the buttons.
    void AddToBar(QWidget* widget);
    // A status bar under the buttons, with one pane to each label, in order.
    void AddStatusBar(const std::vector<QLabel*>& panes);

    // Called however the screen is being closed, after the control being edited has been left. The screen stays open
    // when this returns false or throws.
    virtual bool CanClose() { return true; }

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GrowToContent();

    QLabel* title_;
    QVBoxLayout* body_;
    QWidget* page_;
    QWidget* scroll_;
    QWidget* bar_;
    QHBoxLayout* barLeft_;
    QHBoxLayout* barRight_;
    bool wasShown_ = false;
    QSize contentHint_; // what the window last asked for, so that it grows only when its content does
};

// Where a window's own area may lie: what its screen offers, less the title bar and borders around it.
QRect FreeArea(const QWidget& window);
// Resizes a window to `size`, or to its free area where that is less, as at 150 % on 1366x768.
void ResizeWithinScreen(QWidget& window, QSize size);
// Moves a window that stands out of its free area back within it.
void KeepWithinScreen(QWidget& window);
// Both, as a window shows: its frame is known only then.
void FitWithinScreen(QWidget& window);

} // namespace ui
