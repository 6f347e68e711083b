#include "platform/report/pagination/strip_maker.h"

#include "platform/base/error.h"

#include <QPainter>

#include <numeric>

namespace report {
namespace {

constexpr float kSidePadding = 2;
constexpr float kTopPadding = 1.2F;
constexpr int kLargestImageSide = 800; // pixels: sharp on paper, light in a PDF

bool IsDate(const Value& value) {
    return value.GetType() == Value::Type::Date || value.GetType() == Value::Type::DateTime;
}

// The segment's own pattern, else the usual one for that type of value.
QString PatternFor(const Value& value, const Segment& segment, const Style& style) {
    if (!segment.pattern.isEmpty())
        return segment.pattern;
    switch (value.GetType()) {
    case Value::Type::Money:
    case Value::Type::Real: return style.amountPattern;
    case Value::Type::Integer: return QStringLiteral("0");
    case Value::Type::Date: return QStringLiteral("dd/MM/yyyy");
    case Value::Type::DateTime: return QStringLiteral("dd/MM/yyyy HH:mm");
    default: return {};
    }
}

float SumOf(const std::vector<float>& heights, size_t first, size_t count) {
    const auto begin = heights.begin() + static_cast<std::ptrdiff_t>(first);
    return std::accumulate(begin, begin + static_cast<std::ptrdiff_t>(count), 0.0F);
}

float ShareOfSlackAbove(Style::Anchor anchor) {
    if (anchor == Style::Anchor::Middle)
        return 0.5F;
    return anchor == Style::Anchor::Bottom ? 1 : 0;
}

} // namespace

std::optional<Strip> StripMaker::Make(const Grid& grid, const Scope& scope, Lane lane) {
    Strip strip;
    strip.boxes.reserve(grid.rows.front().cells.size());
    std::vector<Filling> fillings;
    std::vector<float> heights(grid.rows.size(), grid.fixedHeight.value_or(0));
    for (size_t row = 0; row < grid.rows.size(); ++row) {
        if (!bindings_.Holds(grid.rows[row].when, scope))
            continue;
        for (const Cell& cell : grid.rows[row].cells) {
            Box& box = strip.boxes.emplace_back();
            box.left = lane.left + lane.width * grid.edges[cell.column];
            box.width = lane.left + lane.width * grid.edges[cell.column + cell.columnSpan] - box.left;
            box.row = static_cast<quint8>(row);
            box.rowSpan = static_cast<quint8>(cell.rowSpan);
            fillings.push_back(Fill(box, cell, scope));
            if (cell.rowSpan == 1 && !grid.fixedHeight)
                heights[row] = std::max(heights[row], fillings.back().height);
        }
    }
    if (strip.boxes.empty() && !grid.fixedHeight)
        return std::nullopt;

    // A cell that needs more than the rows it spans makes the last of them taller.
    for (size_t i = 0; i < strip.boxes.size(); ++i) {
        const Box& box = strip.boxes[i];
        if (box.rowSpan > 1)
            heights[box.row + box.rowSpan - 1U] +=
                std::max(0.0F, fillings[i].height - SumOf(heights, box.row, box.rowSpan));
    }
    for (size_t i = 0; i < strip.boxes.size(); ++i) {
        Box& box = strip.boxes[i];
        box.top = SumOf(heights, 0, box.row);
        box.height = SumOf(heights, box.row, box.rowSpan);
        const float slack = box.height - 2 * kTopPadding - fillings[i].textHeight;
        for (Run& run : box.runs)
            run.baseline += kTopPadding + slack * ShareOfSlackAbove(fillings[i].anchor);
    }
    strip.height = SumOf(heights, 0, heights.size());
    return strip;
}

Style StripMaker::StyleOf(const Cell& cell, const Scope& scope) const {
    Style style;
    for (const Setting& setting : cell.settings) {
        if (bindings_.Holds(setting.when, scope))
            setting.apply(style, setting.field ? bindings_.Read(*setting.field, scope) : setting.literal);
    }
    return style;
}

StripMaker::Filling StripMaker::Fill(Box& box, const Cell& cell, const Scope& scope) {
    const Style style = StyleOf(cell, scope);
    box.color = style.color;
    box.fill = style.fill;
    box.borders = style.borders;

    const float indent = std::clamp(style.indent, 0.0F, box.width / 2);
    const float width = std::max(1.0F, box.width - 2 * kSidePadding - indent);
    TextBlock block = typesetter_.Fit({}, style.font, Alignment::Left, width);
    if (!cell.segments.empty() && bindings_.Holds(cell.when, scope)) {
        const std::optional<ReferenceId> first = cell.segments.front().value;
        if (style.content == Style::Content::Image && first)
            box.image = Decode(bindings_.Read(*first, scope).Bytes());
        else if (style.content == Style::Content::RichText && first)
            block = SetRichText(box, bindings_.Read(*first, scope), style, width);
        else
            block = SetText(box, cell, style, scope, width);
    }
    if (style.optional && box.text.isEmpty())
        return {};
    box.runs = std::move(block.runs);
    for (Run& run : box.runs)
        run.x += kSidePadding + indent;
    return {block.height, std::max(style.height, block.height + 2 * kTopPadding), style.anchor};
}

TextBlock StripMaker::SetText(Box& box, const Cell& cell, const Style& style, const Scope& scope, float width) {
    bool singleLine = style.singleLine;
    for (const Segment& segment : cell.segments) {
        box.text += segment.text;
        if (!segment.value)
            continue;
        Value value = bindings_.Read(*segment.value, scope);
        if (style.blankWhenZero && value.IsNumber() && value.Real() == 0)
            continue;
        const QString pattern = PatternFor(value, segment, style);
        box.text += TextOf(value, pattern);
        // The page count arrives after the band was measured, so it must not change the band's height.
        singleLine |= bindings_.KindOf(*segment.value) == Reference::Kind::Pages;
        if (cell.segments.size() == 1 && segment.text.isEmpty() && (value.IsNumber() || IsDate(value))) {
            box.value = std::move(value);
            box.pattern = pattern;
            singleLine = true;
        }
    }
    box.alignment = style.alignment.value_or(box.value.IsNumber() ? Alignment::Right : Alignment::Left);
    return singleLine ? typesetter_.Fit(box.text, style.font, box.alignment, width)
                      : typesetter_.Wrap(box.text, style.font, box.alignment, width);
}

TextBlock StripMaker::SetRichText(Box& box, const Value& source, const Style& style, float width) {
    try {
        const RichText text = ReadRichText(source.Text());
        box.text = text.PlainText();
        return typesetter_.Wrap(text, style.font, width);
    } catch (const Error& error) {
        Warn(error.Message() + " O relatório foi gerado sem ele.");
        return {};
    }
}

QString StripMaker::TextOf(const Value& value, const QString& pattern) {
    if (IsDate(value))
        return value.DateTime().toString(pattern);
    if (!value.IsNumber())
        return value.Text();
    const NumberPattern& parsed = patterns_.try_emplace(pattern, pattern).first->second;
    return value.GetType() == Value::Type::Real ? parsed.Format(value.Real()) : parsed.Format(value.Money());
}

// Decoded once, so that every page shares one picture, and laid on white: PDF/A allows no transparency.
QImage StripMaker::Decode(const QByteArray& bytes) {
    if (bytes.isEmpty() || images_.contains(bytes))
        return images_.value(bytes);

    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        Warn("O logotipo está danificado ou em um formato desconhecido. O relatório foi gerado sem ele.");
        return images_[bytes];
    }
    if (std::max(image.width(), image.height()) > kLargestImageSide)
        image = image.scaled(kLargestImageSide, kLargestImageSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return images_[bytes] = opaque;
}

void StripMaker::Warn(const QString& warning) {
    if (!warnings_.contains(warning))
        warnings_ << warning;
}

} // namespace report
