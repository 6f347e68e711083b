#include "platform/report/output/page_painter.h"

#include "platform/base/error.h"
#include "platform/base/progress.h"
#include "platform/report/pagination/typesetter.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace report {
namespace {

// Fonts come in whole pixels, so drawing is done in tenths of a point.
constexpr float kUnits = 10;
constexpr float kRuleWidth = 0.4F;
constexpr float kImageInset = 1;
constexpr QColor kRuleColor{0x50, 0x56, 0x5c};

QRectF RectOf(const Strip& strip, const Box& box) {
    return {box.left * kUnits, (strip.top + box.top) * kUnits, box.width * kUnits, box.height * kUnits};
}

// Neighbours of one colour are filled as one, which leaves no seam between them.
void PaintFills(QPainter& painter, const Strip& strip) {
    QRectF area;
    QRgb color = 0;
    const auto paint = [&] {
        if (color != 0)
            painter.fillRect(area, QColor(color));
    };
    for (const Box& box : strip.boxes) {
        const QRectF rect = RectOf(strip, box);
        const bool adjoins =
            rect.top() == area.top() && rect.height() == area.height() && std::abs(rect.left() - area.right()) < 1;
        if (box.fill == color && adjoins) {
            area.setRight(rect.right());
        } else {
            paint();
            area = rect;
            color = box.fill;
        }
    }
    paint();
}

void PaintRules(QPainter& painter, const Page& page) {
    QList<QLineF> lines;
    for (const Strip& strip : page.strips) {
        for (const Box& box : strip.boxes) {
            const QRectF rect = RectOf(strip, box);
            if (box.borders.top)
                lines << QLineF(rect.topLeft(), rect.topRight());
            if (box.borders.bottom)
                lines << QLineF(rect.bottomLeft(), rect.bottomRight());
            if (box.borders.sides)
                lines << QLineF(rect.topLeft(), rect.bottomLeft()) << QLineF(rect.topRight(), rect.bottomRight());
        }
    }
    painter.setPen(QPen(kRuleColor, kRuleWidth * kUnits));
    painter.drawLines(lines);
}

void PaintImage(QPainter& painter, const QRectF& box, const QImage& image) {
    const QSizeF inset(2 * kImageInset * kUnits, 2 * kImageInset * kUnits);
    QRectF target({}, QSizeF(image.size()).scaled(box.size() - inset, Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    painter.drawImage(target, image);
}

void PaintContents(QPainter& painter, const Page& page) {
    std::optional<Font> font;
    std::optional<QRgb> color;
    for (const Strip& strip : page.strips) {
        for (const Box& box : strip.boxes) {
            const QRectF rect = RectOf(strip, box);
            if (!box.image.isNull())
                PaintImage(painter, rect, box.image);
            for (const Run& run : box.runs) {
                if (std::exchange(font, run.font) != run.font)
                    painter.setFont(MakeFont(run.font, kUnits));
                if (std::exchange(color, box.color) != box.color)
                    painter.setPen(QColor(box.color));
                painter.drawText(rect.topLeft() + QPointF(run.x, run.baseline) * kUnits, run.text);
            }
        }
    }
}

QPageLayout PageLayoutOf(const Page& page) {
    const bool landscape = page.size.width() > page.size.height();
    QPageLayout layout(QPageSize(landscape ? page.size.transposed() : page.size, QPageSize::Point),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

} // namespace

void PaintPage(QPainter& painter, const Page& page) {
    painter.save();
    painter.scale(1.0 / kUnits, 1.0 / kUnits);
    for (const Strip& strip : page.strips)
        PaintFills(painter, strip);
    PaintRules(painter, page);
    PaintContents(painter, page);
    painter.restore();
}

void PaintPages(QPainter& painter, QPagedPaintDevice& device, std::span<const Page* const> pages, Progress& progress) {
    constexpr double kPointsPerInch = 72;
    const Error refused("Não foi possível imprimir o relatório.");
    progress.Begin("Gerando as páginas", std::ssize(pages));
    for (const Page* page : pages) {
        device.setPageLayout(PageLayoutOf(*page));
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            throw refused;
        painter.setTransform(
            QTransform::fromScale(device.logicalDpiX() / kPointsPerInch, device.logicalDpiY() / kPointsPerInch));
        PaintPage(painter, *page);
        progress.Advance();
    }
    if (painter.isActive() && !painter.end())
        throw refused;
}

} // namespace report
