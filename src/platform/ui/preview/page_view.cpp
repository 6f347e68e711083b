#include "platform/ui/preview/page_view.h"

#include "platform/report/output/page_painter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace ui {
namespace {

constexpr int kGap = 16;
constexpr int kScrollStep = 32;
constexpr int kSmallestZoom = 25;
constexpr int kLargestZoom = 400;
constexpr int kWheelZoomStep = 10;
constexpr QColor kDeskColor{0x8a, 0x92, 0x99};

} // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setSingleStep(kScrollStep);
    Arrange();
}

void PageView::SetDocument(report::Document document) {
    document_ = std::move(document);
    Arrange();
    if (fitsWidth_)
        Refit();
    GoToPage(1);
}

void PageView::GoToPage(int page) {
    page = std::max(1, std::min(page, PageCount()));
    verticalScrollBar()->setValue(tops_[static_cast<size_t>(page - 1)] - kGap);
    // The last pages may be in sight together, with no room to bring each to the top.
    currentPage_ = page;
    emit Changed();
}

void PageView::SetZoom(int zoom) {
    fitsWidth_ = false;
    Rescale(zoom);
}

void PageView::FitWidth() {
    fitsWidth_ = true;
    Refit();
}

void PageView::Rescale(int zoom) {
    const double position = static_cast<double>(verticalScrollBar()->value()) / tops_.back();
    zoom_ = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    Arrange();
    verticalScrollBar()->setValue(qRound(position * tops_.back()));
    emit Changed();
}

void PageView::Refit() {
    if (widest_ > 0)
        Rescale(zoom_ * (viewport()->width() - 2 * kGap) / widest_);
}

double PageView::PixelsPerPoint() const {
    constexpr double kPointsPerInch = 72;
    return logicalDpiY() / kPointsPerInch * zoom_ / 100;
}

void PageView::Arrange() {
    tops_ = {kGap};
    widest_ = 0;
    for (const report::Page& page : document_.pages) {
        const QSize size = (page.size * PixelsPerPoint()).toSize();
        tops_.push_back(tops_.back() + size.height() + kGap);
        widest_ = std::max(widest_, size.width());
    }
    verticalScrollBar()->setRange(0, std::max(0, tops_.back() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, widest_ + 2 * kGap - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    viewport()->update();
}

// In the viewport's coordinates.
QRect PageView::PageRect(size_t index) const {
    const QSize size = (document_.pages[index].size * PixelsPerPoint()).toSize();
    const int across = std::max(viewport()->width(), widest_ + 2 * kGap);
    return {QPoint((across - size.width()) / 2 - horizontalScrollBar()->value(),
                   tops_[index] - verticalScrollBar()->value()),
            size};
}

// The page at that height of the viewport, or the one before a gap there.
size_t PageView::PageAt(int y) const {
    const auto next = std::upper_bound(tops_.begin(), tops_.end() - 1, y + verticalScrollBar()->value());
    return static_cast<size_t>(std::max<std::ptrdiff_t>(0, next - tops_.begin() - 1));
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kDeskColor);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const size_t end = std::min(document_.pages.size(), PageAt(event->rect().bottom()) + 1);
    for (size_t index = PageAt(event->rect().top()); index < end; ++index) {
        const QRect paper = PageRect(index);
        painter.resetTransform();
        painter.fillRect(paper, Qt::white);
        painter.translate(paper.topLeft());
        painter.scale(PixelsPerPoint(), PixelsPerPoint());
        report::PaintPage(painter, document_.pages[index]);
    }
}

void PageView::resizeEvent(QResizeEvent*) {
    Arrange();
    if (fitsWidth_)
        Refit();
}

void PageView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->angleDelta().y() != 0)
        SetZoom(zoom_ + (event->angleDelta().y() > 0 ? kWheelZoomStep : -kWheelZoomStep));
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageView::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
    currentPage_ = static_cast<int>(PageAt(viewport()->height() / 3)) + 1;
    emit Changed();
}

} // namespace ui
