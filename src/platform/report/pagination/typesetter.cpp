#include "platform/report/pagination/typesetter.h"

#include "platform/report/typefaces.h"

#include <QFontMetricsF>

#include <cmath>

namespace report {
namespace {

// In multiples of the type size.
constexpr float kAscent = 0.93F;
constexpr float kLineHeight = 1.18F;

constexpr float kTabStop = 36;
constexpr float kDesignSize = 2048;
constexpr float kTolerance = 0.01F;

// A code a little too long for its cell reads better smaller than cut in two.
constexpr float kSmallestWordScale = 0.7F;

float Offset(Alignment alignment, float slack) {
    if (alignment == Alignment::Right)
        return slack;
    return alignment == Alignment::Center ? slack / 2 : 0;
}

bool IsGap(QChar c) {
    return c == u' ' || c == u'\t';
}

Alignment AlignmentOf(const RichText::Paragraph& paragraph) {
    switch (paragraph.alignment) {
    case RichText::Alignment::Center: return Alignment::Center;
    case RichText::Alignment::Right: return Alignment::Right;
    case RichText::Alignment::Justify: return Alignment::Justify;
    case RichText::Alignment::Left: break;
    }
    return Alignment::Left;
}

Font FontOf(const RichText::Format& format, const Font& base) {
    const float size = format.size > 0 ? static_cast<float>(format.size) : base.size;
    return {std::clamp(size, 4.0F, 72.0F), format.bold, format.italic, format.underline, base.family};
}

} // namespace

QFont MakeFont(const Font& font, float pixelsPerPoint) {
    QFont made(TypefacesOf(font.family).faces);
    made.setPixelSize(std::max(1, qRound(font.size * pixelsPerPoint)));
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline);
    made.setKerning(false);
    made.setHintingPreference(QFont::PreferNoHinting);
    made.setStyleStrategy(QFont::PreferNoShaping);
    return made;
}

float LineTop(const Run& run) {
    return run.baseline - run.font.size * kAscent;
}

float LineBottom(const Run& run) {
    return LineTop(run) + run.font.size * kLineHeight;
}

struct Typesetter::Paragraph {
    QString text;
    std::vector<Font> fonts; // one to a character
    Font blankLineFont;
    Alignment alignment = Alignment::Left;

    const Font& FontAt(qsizetype at) const { return fonts[static_cast<size_t>(at)]; }
};

float Typesetter::Advance(QChar c, const Font& font) {
    const size_t face = (font.bold ? 1U : 0U) + (font.italic ? 2U : 0U) + (4U * static_cast<size_t>(font.family));
    float& advance = c.unicode() < latinAdvances_[face].size() ? latinAdvances_[face][c.unicode()]
                                                               : otherAdvances_[face][c.unicode()];
    if (advance == 0) {
        const QFontMetricsF metrics(MakeFont({1, font.bold, font.italic, false, font.family}, kDesignSize));
        advance = static_cast<float>(metrics.horizontalAdvance(QString(c))) / kDesignSize;
    }
    return advance * font.size;
}

float Typesetter::Width(QStringView text, const Font& font) {
    float width = 0;
    for (const QChar c : text)
        width += Advance(c, font);
    return width;
}

TextBlock Typesetter::Fit(const QString& text, const Font& font, Alignment alignment, float width) {
    TextBlock block{{}, font.size * kLineHeight};
    if (text.isEmpty())
        return block;
    Font fitted = font;
    float needed = Width(text, font);
    if (needed > width + kTolerance) {
        fitted.size = std::max(0.1F, std::floor(font.size * width / needed * 10) / 10);
        needed *= fitted.size / font.size;
    }
    block.runs.push_back({text, Offset(alignment, width - needed), font.size * kAscent, fitted});
    return block;
}

TextBlock Typesetter::Wrap(const QString& text, const Font& font, Alignment alignment, float width) {
    if (std::ranges::none_of(text, [](QChar c) { return c < u' '; })) {
        const float needed = Width(text, font);
        if (needed <= width || (needed * kSmallestWordScale <= width && !text.contains(u' ')))
            return Fit(text, font, alignment, width);
    }
    Paragraph paragraph{QString(text).remove(u'\r'), {}, font, alignment};
    paragraph.fonts.assign(static_cast<size_t>(paragraph.text.size()), FitWidestWord(paragraph.text, font, width));
    TextBlock block;
    AddParagraph(block, paragraph, width);
    return block;
}

TextBlock Typesetter::Wrap(const RichText& text, const Font& font, float width) {
    TextBlock block;
    for (const RichText::Paragraph& source : text.paragraphs) {
        Paragraph paragraph{{}, {}, font, AlignmentOf(source)};
        for (const RichText::Span& span : source.spans) {
            paragraph.text += span.text;
            paragraph.fonts.resize(static_cast<size_t>(paragraph.text.size()), FontOf(span.format, font));
        }
        AddParagraph(block, paragraph, width);
    }
    return block;
}

// Smaller type, when that is what keeps its widest word, such as an amount, on one line.
Font Typesetter::FitWidestWord(const QString& text, const Font& font, float width) {
    float widest = 0;
    float word = 0;
    for (const QChar c : text) {
        word = IsGap(c) || c < u' ' ? 0 : word + Advance(c, font);
        widest = std::max(widest, word);
    }
    if (widest <= width + kTolerance || widest * kSmallestWordScale > width)
        return font;
    Font fitted = font;
    fitted.size = std::floor(font.size * width / widest * 10) / 10;
    return fitted;
}

// Where the pen stands after the character at `at`, which began at `x`.
float Typesetter::After(const Paragraph& paragraph, qsizetype at, float x) {
    if (paragraph.text[at] == u'\t')
        return (std::floor(x / kTabStop) + 1) * kTabStop;
    return x + Advance(paragraph.text[at], paragraph.FontAt(at));
}

void Typesetter::AddParagraph(TextBlock& block, const Paragraph& paragraph, float width) {
    const QString& text = paragraph.text;
    qsizetype begin = 0;
    float x = 0;
    float hanging = 0;
    do {
        if (begin == 0 || text[begin - 1] == u'\n') {
            x = hanging = 0;
            for (qsizetype at = begin; at < text.size() && text[at] == u' '; ++at)
                hanging = std::min(After(paragraph, at, hanging), width / 2);
        }
        const qsizetype end = LineEnd(paragraph, begin, x, width);
        AddLine(block, paragraph, begin, end, x, width);
        x = hanging;
        begin = end;
        while (begin < text.size() && IsGap(text[begin]))
            ++begin;
        if (begin < text.size() && text[begin] == u'\n')
            ++begin;
    } while (begin < text.size());
}

// After the last word that fits, or within a word that is longer than the line.
qsizetype Typesetter::LineEnd(const Paragraph& paragraph, qsizetype begin, float x, float width) {
    const QString& text = paragraph.text;
    qsizetype wordEnd = begin;
    for (qsizetype at = begin; at < text.size(); ++at) {
        if (text[at] == u'\n')
            return at;
        if (IsGap(text[at]) && at > begin && !IsGap(text[at - 1]))
            wordEnd = at;
        x = After(paragraph, at, x);
        if (x > width + kTolerance)
            return wordEnd > begin ? wordEnd : std::max(at, begin + 1);
    }
    return text.size();
}

void Typesetter::AddLine(TextBlock& block, const Paragraph& paragraph, qsizetype begin, qsizetype end, float x,
                         float width) {
    const QString& text = paragraph.text;
    float size = begin == end ? paragraph.blankLineFont.size : 0;
    float right = x;
    for (qsizetype at = begin; at < end; ++at) {
        size = std::max(size, paragraph.FontAt(at).size);
        right = After(paragraph, at, right);
    }
    const bool isLast = end == text.size() || text[end] == u'\n';
    const qsizetype blanks = QStringView(text).sliced(begin, end - begin).count(u' ');
    const bool stretches = paragraph.alignment == Alignment::Justify && !isLast && blanks > 0;
    const float stretch = stretches ? (width - right) / static_cast<float>(blanks) : 0;

    float shift = Offset(paragraph.alignment, width - right);
    bool startsRun = true;
    for (qsizetype at = begin; at < end; ++at) {
        const Font& font = paragraph.FontAt(at);
        if (text[at] >= u' ') {
            if (startsRun || font != block.runs.back().font)
                block.runs.push_back({{}, x + shift, block.height + size * kAscent, font});
            block.runs.back().text += text[at];
        }
        const bool widens = stretches && text[at] == u' ';
        startsRun = widens || text[at] < u' ';
        shift += widens ? stretch : 0;
        x = After(paragraph, at, x);
    }
    block.height += size * kLineHeight;
}

} // namespace report
