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

int FlowingRow::HeightAt(int width) const {
    const std::vector<int> lineOf = LineOfEachBox(width);
    std::vector<int> heights(boxes_.size(), 0);
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (Occupies(boxes_[i].first))
            heights[static_cast<size_t>(lineOf[i])] =
                std::max(heights[static_cast<size_t>(lineOf[i])], boxes_[i].first->sizeHint().height());
    int height = 0;
    for (const int line : heights)
        if (line > 0)
            height += (height > 0 ? layout()->spacing() : 0) + line;
    return height;
}

bool FlowingRow::Occupies(const QWidget* box) const {
    return box->isVisibleTo(this) || box->sizePolicy().retainSizeWhenHidden();
}

// A box goes on to the next line where the one it is on has no room for it. A hidden box keeps to the line of the one
// before it.
std::vector<int> FlowingRow::LineOfEachBox(int width) const {
    const int spacing = lines_.front()->spacing();
    std::vector<int> lineOf;
    int line = 0;
    int taken = 0;
    for (const auto& [box, stretch] : boxes_) {
        if (Occupies(box)) {
            const int least = LeastWidth(box);
            if (taken > 0 && taken + spacing + least > width)
                ++line, taken = 0;
            taken += (taken > 0 ? spacing : 0) + least;
        }
        lineOf.push_back(line);
    }
    return lineOf;
}

void FlowingRow::Arrange() {
    const std::vector<int> lineOf = LineOfEachBox(width());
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
