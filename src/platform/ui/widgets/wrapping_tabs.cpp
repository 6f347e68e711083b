#include "platform/ui/widgets/wrapping_tabs.h"

#include "platform/ui/guard.h"
#include "platform/ui/theme.h"
#include "platform/ui/widgets/flowing_row.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace ui {

// The bar lays out its tabs whenever one of them changes, hidden or not; the tabs on lines follow then.
class WrappingTabs::Bar : public QTabBar {
public:
    explicit Bar(WrappingTabs* tabs) : QTabBar(tabs), tabs_(tabs) {}

    // The pages, and the tabs with them, go only after the widget that held them.
    void Orphan() { tabs_ = nullptr; }

protected:
    void tabLayoutChange() override {
        QTabBar::tabLayoutChange();
        if (tabs_ && tabs_->Mirror())
            QCoreApplication::postEvent(tabs_, new QEvent(QEvent::LayoutRequest));
    }

private:
    WrappingTabs* tabs_;
};

WrappingTabs::WrappingTabs(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new Bar(this));
    Connect(this, &QTabWidget::currentChanged, this, [this] { Mirror(); });
}

WrappingTabs::~WrappingTabs() {
    static_cast<Bar*>(tabBar())->Orphan();
    disconnect(this, &QTabWidget::currentChanged, this, nullptr);
}

QSize WrappingTabs::sizeHint() const {
    return WithLines(QTabWidget::sizeHint());
}

QSize WrappingTabs::minimumSizeHint() const {
    return WithLines(QTabWidget::minimumSizeHint());
}

// On lines, the tabs take the lines' height in place of the bar's, and at least the width of the widest.
QSize WrappingTabs::WithLines(QSize size) const {
    if (lines_)
        size.setWidth(std::max(size.width(), lines_->minimumSizeHint().width()));
    if (onLines_)
        size.rheight() += LinesHeight() - tabBar()->sizeHint().height();
    return size;
}

bool WrappingTabs::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        Place();
    return QTabWidget::event(event);
}

bool WrappingTabs::eventFilter(QObject* watched, QEvent* event) {
    // A page disabled is its tab disabled.
    if (event->type() == QEvent::EnabledChange)
        Mirror();
    if (event->type() == QEvent::KeyPress && std::ranges::find(lineTabs_, watched) != lineTabs_.end()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up: ToTab(NextPage(-1, false)); return true;
            case Qt::Key_Right:
            case Qt::Key_Down: ToTab(NextPage(1, false)); return true;
            default: break;
            }
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

// Ctrl+Tab and Ctrl+PgDown go round the pages that can be shown, a hidden one left out.
void WrappingTabs::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    const int by = !control                                          ? 0
                   : key == Qt::Key_Tab || key == Qt::Key_PageDown   ? 1
                   : key == Qt::Key_Backtab || key == Qt::Key_PageUp ? -1
                                                                     : 0;
    if (by == 0)
        return QTabWidget::keyPressEvent(event);
    if (const int page = NextPage(by, true); page >= 0)
        setCurrentIndex(page);
}

// The focus goes with the page to its tab.
void WrappingTabs::ToTab(int page) {
    if (page < 0)
        return;
    setCurrentIndex(page);
    lineTabs_[static_cast<size_t>(page)]->setFocus(Qt::TabFocusReason);
}

void WrappingTabs::resizeEvent(QResizeEvent* event) {
    Place();
    QTabWidget::resizeEvent(event);
}

void WrappingTabs::showEvent(QShowEvent* event) {
    Place();
    QTabWidget::showEvent(event);
}

void WrappingTabs::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    auto* tab = new QPushButton(this);
    tab->setCheckable(true);
    SetRole(tab, Role::Tab);
    tab->installEventFilter(this);
    OnClick(tab, [this, tab] {
        setCurrentIndex(static_cast<int>(std::ranges::find(lineTabs_, tab) - lineTabs_.begin()));
        Mirror();
    });
    lineTabs_.insert(lineTabs_.begin() + index, tab);
    widget(index)->installEventFilter(this);
    NewLines();
}

void WrappingTabs::tabRemoved(int index) {
    QTabWidget::tabRemoved(index);
    delete lineTabs_[static_cast<size_t>(index)];
    lineTabs_.erase(lineTabs_.begin() + index);
    NewLines();
}

// On lines, the frame of the pages begins beneath them.
void WrappingTabs::initStyleOption(QStyleOptionTabWidgetFrame* option) const {
    QTabWidget::initStyleOption(option);
    if (!onLines_)
        return;
    const int overlap = option->lineWidth == 0 ? 0 : style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    option->tabBarSize = {option->rect.width(), LinesHeight() + overlap};
}

bool WrappingTabs::BarFits() const {
    return tabBar()->sizeHint().width() <= width();
}

int WrappingTabs::LinesHeight() const {
    return lines_ ? lines_->HeightAt(width()) : 0;
}

// The lines hold the tabs in their order, so they are made anew when a page comes or goes.
void WrappingTabs::NewLines() {
    for (QPushButton* tab : lineTabs_)
        tab->setParent(this);
    delete lines_;
    lines_ = nullptr;
    if (!lineTabs_.empty()) {
        std::vector<std::pair<QWidget*, int>> boxes;
        for (QPushButton* tab : lineTabs_)
            boxes.emplace_back(tab, 0);
        lines_ = new FlowingRow(std::move(boxes));
        lines_->setParent(this);
        lines_->setVisible(onLines_);
    }
    Mirror();
    Place();
}

// Gives each tab on the lines the text, the state and the selection of its page's; true when one of them came or went
// or changed its text. Only the current one is a stop of the Tab key, as the bar is one.
bool WrappingTabs::Mirror() {
    bool moved = false;
    const int pages = std::min(count(), static_cast<int>(lineTabs_.size()));
    for (int page = 0; page < pages; ++page) {
        QPushButton* tab = lineTabs_[static_cast<size_t>(page)];
        if (tab->text() != tabText(page)) {
            tab->setText(tabText(page));
            moved = true;
        }
        if (tab->isHidden() == isTabVisible(page)) {
            tab->setVisible(isTabVisible(page));
            moved = true;
        }
        tab->setEnabled(isTabEnabled(page));
        tab->setChecked(page == currentIndex());
        tab->setFocusPolicy(page == currentIndex() ? Qt::TabFocus : Qt::NoFocus);
    }
    return moved;
}

// The tabs go on to lines when the bar would not show them all, and back to the bar when it would.
void WrappingTabs::Place() {
    const bool onLines = lines_ && !BarFits();
    if (onLines != onLines_) {
        onLines_ = onLines;
        tabBar()->setVisible(!onLines_);
        if (lines_)
            lines_->setVisible(onLines_);
        updateGeometry();
        // The pages' frame moves to below the tabs.
        QEvent request(QEvent::LayoutRequest);
        QTabWidget::event(&request);
    }
    if (onLines_)
        lines_->setGeometry(0, 0, width(), LinesHeight());
}

// The next page in the direction `by` whose tab is shown and enabled, going round past the last when `round`; -1 when
// there is none.
int WrappingTabs::NextPage(int by, bool round) const {
    for (int step = 1; step < count(); ++step) {
        int page = currentIndex() + by * step;
        if (round)
            page = (page % count() + count()) % count();
        else if (page < 0 || page >= count())
            return -1;
        if (isTabVisible(page) && isTabEnabled(page))
            return page;
    }
    return -1;
}

} // namespace ui
