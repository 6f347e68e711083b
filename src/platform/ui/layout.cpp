#include "platform/ui/layout.h"

#include "platform/ui/guard.h"
#include "platform/ui/widgets/wrapping_tabs.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace ui {
namespace {

// The styled title is bold and stands 7 pixels in, with 3 on each side: the frame is never narrower than it, nor than
// what it holds.
class TitledGroup : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    QSize minimumSizeHint() const override {
        QFont bold = font();
        bold.setBold(true);
        const int titulo = QFontMetrics(bold).horizontalAdvance(title().trimmed()) + 2 * (7 + 3) + 8;
        const QSize minimo = QGroupBox::minimumSizeHint();
        return {std::max(minimo.width(), titulo), minimo.height()};
    }
};

void CollectTabStops(QWidget* widget, QWidgetList& stops);

void CollectTabStops(const QLayout* layout, QWidgetList& stops) {
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->layout())
            CollectTabStops(item->layout(), stops);
        else if (item->widget())
            CollectTabStops(item->widget(), stops);
    }
}

void CollectTabStops(QWidget* widget, QWidgetList& stops) {
    if (const auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        stops.append(tabs->tabBar());
        if (const auto* wrapping = dynamic_cast<const WrappingTabs*>(tabs))
            for (QPushButton* tab : wrapping->LineTabs())
                stops.append(tab);
        for (int index = 0; index < tabs->count(); ++index)
            CollectTabStops(tabs->widget(index), stops);
    } else if (const auto* splitter = qobject_cast<QSplitter*>(widget)) {
        for (int index = 0; index < splitter->count(); ++index)
            CollectTabStops(splitter->widget(index), stops);
    } else if (const auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget()) {
        CollectTabStops(area->widget(), stops);
    } else if (widget->layout()) {
        CollectTabStops(widget->layout(), stops);
    } else if (widget->focusPolicy() & Qt::TabFocus) {
        stops.append(widget);
    }
}

// A caption is also its control's accessible name.
QLabel* CaptionOf(const Captioned& control) {
    QLabel* caption = NewLabel(control.caption);
    caption->setBuddy(control.widget);
    control.widget->setAccessibleName(control.caption);
    return caption;
}

} // namespace

QHBoxLayout* Line(const std::vector<Captioned>& controls) {
    auto* line = new QHBoxLayout;
    line->setSpacing(12);
    for (const Captioned& control : controls) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(3);
        if (!control.caption.isEmpty())
            cell->addWidget(CaptionOf(control));
        cell->addWidget(control.widget);
        line->addLayout(cell, control.stretch);
        line->setAlignment(cell, Qt::AlignBottom);
    }
    if (std::ranges::none_of(controls, &Captioned::stretch))
        line->addStretch(1);
    return line;
}

QHBoxLayout* CaptionsBeside(const std::vector<Captioned>& controls) {
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    for (const Captioned& control : controls) {
        if (line->count() > 0)
            line->addSpacing(12);
        if (!control.caption.isEmpty())
            line->addWidget(CaptionOf(control));
        line->addWidget(control.widget, control.stretch);
    }
    if (std::ranges::none_of(controls, &Captioned::stretch))
        line->addStretch(1);
    return line;
}

QGroupBox* Group(const QString& title, QLayout* content) {
    auto* group = new TitledGroup(title);
    group->setLayout(content);
    return group;
}

QWidget* Box(QLayout* content) {
    auto* box = new QWidget;
    content->setContentsMargins({});
    box->setLayout(content);
    return box;
}

QWidget* Section(const QString& title, QWidget* content) {
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->addWidget(NewLabel(title, Role::Section));
    layout->addWidget(content, 1);
    content->setAccessibleName(title);
    return section;
}

QWidget* ScrollingPage(QWidget* content) {
    auto* page = new QScrollArea;
    page->setFrameShape(QFrame::NoFrame);
    page->setFocusPolicy(Qt::NoFocus);
    page->setWidgetResizable(true);
    page->setWidget(content);
    return page;
}

QLabel* NewLabel(const QString& text, std::optional<Role> role) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setIndent(0);
    if (role)
        SetRole(label, *role);
    return label;
}

QPushButton* NewButton(const QString& caption, std::function<void()> action, Icon icon) {
    auto* button = new QPushButton(IconOf(icon), caption);
    // Enter moves the focus, so no button is the default one.
    button->setAutoDefault(false);
    OnClick(button, std::move(action));
    return button;
}

QToolButton* NewToolButton(Icon icon, const QString& hint, std::function<void()> action) {
    auto* button = new QToolButton;
    button->setIcon(IconOf(icon));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFixedSize(kControlHeight, kControlHeight);
    // Clicking it must not count as leaving the edit beside it.
    button->setFocusPolicy(Qt::NoFocus);
    OnClick(button, std::move(action));
    return button;
}

void OrderTabsByLayout(QWidget* root) {
    QWidgetList stops;
    CollectTabStops(root, stops);
    for (qsizetype index = 1; index < stops.size(); ++index)
        QWidget::setTabOrder(stops[index - 1], stops[index]);

    const auto first = std::ranges::find_if(stops, [root](const QWidget* stop) {
        return stop->isEnabled() && stop->isVisibleTo(root) && !qobject_cast<const QTabBar*>(stop);
    });
    if (first != stops.end())
        (*first)->setFocus();
}

} // namespace ui
