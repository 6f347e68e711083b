#include "platform/ui/widgets/wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace ui {
namespace {

constexpr int kFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int kAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    // Unlike a plain check box it may be narrower than its caption on one line and taller than one line, as a wrapping
    // label may.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::CheckBox);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappingCheckBox::AroundTheCaption() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(0, 0), this);
}

QRect WrappingCheckBox::Caption(int width) const {
    return fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - AroundTheCaption().width()), QWIDGETSIZE_MAX),
                                      kFlags, text());
}

QSize WrappingCheckBox::minimumSizeHint() const {
    int longest = 0;
    for (const QString& word : text().split(u' ', Qt::SkipEmptyParts))
        longest = std::max(longest, fontMetrics().horizontalAdvance(QString(word).remove(u'&')));
    // The height of one line: the layout asks for the height at the width it gives.
    return {AroundTheCaption().width() + longest, QCheckBox::minimumSizeHint().height()};
}

int WrappingCheckBox::heightForWidth(int width) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(0, Caption(width).height()), this).height();
}

QRect WrappingCheckBox::CaptionBounds(const QStyleOptionButton& option) const {
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    return fontMetrics().boundingRect(contents, kFlags | kAlignment, text());
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    return style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this).contains(pos) ||
           CaptionBounds(option).contains(pos);
}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool focus = option.state & QStyle::State_HasFocus;
    option.state &= ~QStyle::State_HasFocus;
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);

    const QRect caption = CaptionBounds(option);
    painter.drawItemText(caption, kFlags | kAlignment, palette(), isEnabled(), text(), QPalette::WindowText);
    if (focus) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = caption.adjusted(-1, -1, 1, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
}

} // namespace ui
