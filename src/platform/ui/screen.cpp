#include "platform/ui/screen.h"

#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace ui {
namespace {

// The body of a screen: as large as it asks to be, but willing to scroll between the title and the buttons where the
// screen is smaller, as at 150 % on 1366x768.
class ScrollingBody : public QScrollArea {
public:
    explicit ScrollingBody(QWidget* page) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus); // Enter and the arrows walk the controls, not the frame around them.
        setWidgetResizable(true);
        setWidget(page);
    }

    QSize sizeHint() const override { return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0); }
    QSize minimumSizeHint() const override { return {}; }

protected:
    // The keys are the screen's: Enter and the arrows walk its controls, rather than scroll.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

// The layout of a screen's body. A scroll area takes a body whose layout has a height for its width, as any that holds
// a wrapping label has, to need its whole preferred height, and so scrolls it for a few pixels where the grids could
// have shrunk; told that there is none, it scrolls only once the body is below its least size.
//
// Where the body is too short for its least size, as at 150 % on 1366x768, its margins and spacing give way first.
class BodyLayout : public QVBoxLayout {
public:
    static constexpr QMargins kMargins{16, 12, 16, 12};
    static constexpr int kSpacing = 10;
    static constexpr QMargins kCompactMargins{16, 4, 16, 4};
    static constexpr int kCompactSpacing = 4;

    BodyLayout() {
        setContentsMargins(kMargins);
        setSpacing(kSpacing);
    }

    bool hasHeightForWidth() const override { return false; }

    QSize minimumSize() const override { return QVBoxLayout::minimumSize() - QSize(0, compact_ ? 0 : Saving()); }

    void setGeometry(const QRect& rect) override {
        const int normal = QVBoxLayout::minimumSize().height() + (compact_ ? Saving() : 0);
        if (const bool compact = rect.height() < normal; compact != compact_) {
            compact_ = compact;
            setContentsMargins(compact ? kCompactMargins : kMargins);
            setSpacing(compact ? kCompactSpacing : kSpacing);
        }
        QVBoxLayout::setGeometry(rect);
    }

private:
    // What the compact margins and spacing save on the normal ones.
    int Saving() const {
        int shown = 0;
        for (int index = 0; index < count(); ++index)
            shown += itemAt(index)->isEmpty() ? 0 : 1;
        return kMargins.top() + kMargins.bottom() - kCompactMargins.top() - kCompactMargins.bottom() +
               std::max(0, shown - 1) * (kSpacing - kCompactSpacing);
    }

    bool compact_ = false;
};

// What the system draws around a window's own area, where it shows.
QMargins DrawnFrame(const QWidget& window) {
    if (!window.isVisible())
        return {};
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The title bar and borders around a window. Before the window shows they are not known, so they are taken from another
// of the program's windows, which the system frames alike, or else from the style.
QMargins FrameOf(const QWidget& window) {
    if (const QMargins own = DrawnFrame(window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (const QMargins frame = DrawnFrame(*other); other != &window && !frame.isNull())
            return frame;
    }
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, title + border, border, border};
}

} // namespace

Screen::Screen(const QString& title, QWidget* parent)
    : QDialog(parent),
      title_(NewLabel({}, Role::Header)),
      body_(new BodyLayout),
      page_(new QWidget),
      scroll_(new ScrollingBody(page_)),
      bar_(new QWidget),
      barLeft_(new QHBoxLayout),
      barRight_(new QHBoxLayout) {
    SetTitle(title);
    setWindowTitle(title.trimmed());
    // A long title, with its exercise and journal, takes a second line rather than widening the screen.
    title_->setWordWrap(true);

    SetRole(bar_, Role::ButtonBar);
    auto* barLayout = new QHBoxLayout(bar_);
    barLayout->setContentsMargins(16, 10, 16, 10);
    barLayout->setSpacing(8);
    barLayout->addLayout(barLeft_);
    barLayout->addStretch();
    barLayout->addLayout(barRight_);

    page_->setLayout(body_);
    page_->installEventFilter(this);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins({});
    frame->setSpacing(0);
    frame->addWidget(title_);
    frame->addWidget(scroll_, 1);
    frame->addWidget(bar_);
    bar_->hide();
}

void Screen::SetTitle(const QString& title) {
    title_->setText(title.trimmed());
    title_->setVisible(!title_->text().isEmpty());
}

QPushButton* Screen::AddButton(const QString& caption, std::function<void()> action, Icon icon) {
    QPushButton* button = NewButton(caption, std::move(action), icon);
    AddButton(button);
    return button;
}

void Screen::AddButton(QWidget* button) {
    barRight_->addWidget(button);
    bar_->show();
}

QPushButton* Screen::AddPrimaryButton(const QString& caption, std::function<void()> action) {
    QPushButton* button = AddButton(caption, std::move(action));
    SetRole(button, Role::Primary);
    return button;
}

QPushButton* Screen::AddCloseButton(const QString& caption) {
    return AddButton(caption, [this] { reject(); });
}

void Screen::AddToBar(QWidget* widget) {
    barLeft_->addWidget(widget);
    // One that asks for the spare width takes it all, rather than sharing it with the gap before the buttons.
    if (widget->sizePolicy().expandingDirections() & Qt::Horizontal)
        static_cast<QBoxLayout*>(bar_->layout())->setStretchFactor(barLeft_, 1);
    bar_->show();
}

void Screen::AddStatusBar(const std::vector<QLabel*>& panes) {
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    for (QLabel* pane : panes)
        status->addWidget(pane, 1);
    layout()->addWidget(status);
}

void Screen::done(int result) {
    const QPointer<QWidget> focused = focusWidget();
    if (focused)
        focused->clearFocus();
    bool canClose = false;
    Guard([&] { canClose = CanClose(); });
    if (canClose)
        QDialog::done(result);
    else if (focused && !focusWidget())
        focused->setFocus();
}

// Only keys that the focused control did not want arrive here.
void Screen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            focusNextChild();
        break;
    case Qt::Key_Down: focusNextChild(); break;
    case Qt::Key_Up: focusPreviousChild(); break;
    default: QDialog::keyPressEvent(event);
    }
}

// A dialog grows to what its body comes to show, such as a panel shown by an option, rather than scroll it.
bool Screen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::LayoutRequest && isWindow() && wasShown_)
        QTimer::singleShot(0, this, [this] { GrowToContent(); });
    return QDialog::eventFilter(watched, event);
}

// Only by what the content newly asks for, each way on its own: a size that the user chose stays until then.
void Screen::GrowToContent() {
    // The frame asks the body for its size again only when told to.
    scroll_->updateGeometry();
    const QSize hint = sizeHint();
    QSize wanted = size();
    if (hint.width() > contentHint_.width())
        wanted.setWidth(std::max(wanted.width(), hint.width()));
    if (hint.height() > contentHint_.height())
        wanted.setHeight(std::max(wanted.height(), hint.height()));
    contentHint_ = hint;
    if (!isVisible() || wanted == size())
        return;
    ResizeWithinScreen(*this, wanted);
    // Grown past the screen's edge, it moves back within it.
    KeepWithinScreen(*this);
}

void Screen::setVisible(bool visible) {
    if (visible && !std::exchange(wasShown_, true)) {
        QWidget* chosen = focusWidget();
        OrderTabsByLayout(this);
        if (chosen)
            chosen->setFocus();
        // A dialog starts at its own size, or at the larger one that its code gave it, and no larger than its screen,
        // so that its buttons stay in reach.
        if (isWindow()) {
            contentHint_ = sizeHint();
            ResizeWithinScreen(*this, testAttribute(Qt::WA_Resized) ? size().expandedTo(contentHint_) : contentHint_);
        }
    }
    QDialog::setVisible(visible);
    if (visible && isWindow())
        FitWithinScreen(*this);
}

QRect FreeArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry() - FrameOf(window) : QRect();
}

void ResizeWithinScreen(QWidget& window, QSize size) {
    if (const QRect free = FreeArea(window); free.isValid())
        size = size.boundedTo(free.size());
    window.resize(size);
}

void FitWithinScreen(QWidget& window) {
    ResizeWithinScreen(window, window.size());
    KeepWithinScreen(window);
}

void KeepWithinScreen(QWidget& window) {
    const QRect free = FreeArea(window);
    if (!free.isValid())
        return;
    QRect inner = window.geometry();
    inner.moveRight(std::min(inner.right(), free.right()));
    inner.moveBottom(std::min(inner.bottom(), free.bottom()));
    inner.moveLeft(std::max(inner.left(), free.left()));
    inner.moveTop(std::max(inner.top(), free.top()));
    if (inner.topLeft() != window.geometry().topLeft())
        window.move(window.pos() + inner.topLeft() - window.geometry().topLeft());
}

} // namespace ui
