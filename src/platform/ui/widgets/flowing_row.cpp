#include "platform/ui/widgets/flowing_row.h"

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>

namespace ui {
namespace {

int LeastWidth(const QWidget* box) {
    return box->minimumSizeHint().expandedTo(box->minimumSize()).width();
}

} // namespace

FlowingRow::FlowingRow(std::vector<std::pair<QWidget*, int>> boxes) : boxes_(std::move(boxes)) {
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins({});
    for (size_t i = 0; i < boxes_.size(); ++i)
        lines->addLayout(lines_.emplace_back(new QHBoxLayout));
    Arrange();
}

QSize FlowingRow::minimumSizeHint() const {
    int width = 0;
    for (const auto& [box, stretch] : boxes_)
        width = std::max(width, Occupies(box) ? LeastWidth(box) : 0);
    return {width, QWidget::minimumSizeHint().height()};
}

bool FlowingRow::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        Arrange();
    return QWidget::event(event);
}

void FlowingRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

bool FlowingRow::Occupies(const QWidget* box) const {
    return box->isVisibleTo(this) || box->sizePolicy().retainSizeWhenHidden();
}

// A box goes on to the next line where the one it is on has no room for it. A hidden box keeps to the line of the one
// before it.
std::vector<int> FlowingRow::LineOfEachBox() const {
    const int spacing = lines_.front()->spacing();
    std::vector<int> lineOf;
    int line = 0;
    int taken = 0;
    for (const auto& [box, stretch] : boxes_) {
        if (Occupies(box)) {
            const int width = LeastWidth(box);
            if (taken > 0 && taken + spacing + width > this->width())
                ++line, taken = 0;
            taken += (taken > 0 ? spacing : 0) + width;
        }
        lineOf.push_back(line);
    }
    return lineOf;
}

void FlowingRow::Arrange() {
    const std::vector<int> lineOf = LineOfEachBox();
    if (lineOf == lineOf_)
        return;
    lineOf_ = lineOf;
    for (QHBoxLayout* line : lines_)
        while (QLayoutItem* item = line->takeAt(0))
            delete item;
    for (size_t i = 0; i < boxes_.size(); ++i)
        lines_[static_cast<size_t>(lineOf[i])]->addWidget(boxes_[i].first, boxes_[i].second);
    for (QHBoxLayout* line : lines_)
        if (line->count() > 0)
            line->addStretch();
}

} // namespace ui
