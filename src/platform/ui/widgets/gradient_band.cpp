#include "platform/ui/widgets/gradient_band.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace ui {

GradientBand::GradientBand(const QString& text, QColor top, QColor bottom, QWidget* parent)
    : QWidget(parent), top_(top), bottom_(bottom), label_(new QLabel(text)) {
    label_->setTextFormat(Qt::PlainText);
    // The sheet of the application would otherwise give the label its own colour and background.
    label_->setStyleSheet("color: white; font-weight: bold; background: transparent;");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(label_, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void GradientBand::SetText(const QString& text) {
    label_->setText(text);
}

void GradientBand::paintEvent(QPaintEvent* /*event*/) {
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, top_);
    gradient.setColorAt(1, bottom_);
    QPainter(this).fillRect(rect(), gradient);
}

} // namespace ui
