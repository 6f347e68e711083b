// Measures text and breaks it into lines. It reads the typeface's design widths, so no screen or
// printer has a say in where a line ends.
#pragma once

#include "platform/files/rich_text.h"
#include "platform/report/page.h"

#include <QFont>

#include <array>
#include <unordered_map>

namespace report {

// The typeface of the font's family at `pixelsPerPoint`, unhinted and unkerned as the typesetter assumes.
QFont MakeFont(const Font& font, float pixelsPerPoint);

// Where a run's line begins and ends, from the top of its box.
float LineTop(const Run& run);
float LineBottom(const Run& run);

struct TextBlock {
    std::vector<Run> runs;
    float height = 0;
};

class Typesetter {
public:
    float Width(QStringView text, const Font& font);

    // One line, in smaller type if that is what it takes to fit.
    TextBlock Fit(const QString& text, const Font& font, Alignment alignment, float width);

    // As many lines as it takes. Later lines hang under the first one's leading blanks.
    TextBlock Wrap(const QString& text, const Font& font, Alignment alignment, float width);
    TextBlock Wrap(const RichText& text, const Font& font, float width);

private:
    struct Paragraph;

    float Advance(QChar c, const Font& font);
    Font FitWidestWord(const QString& text, const Font& font, float width);
    float After(const Paragraph& paragraph, qsizetype at, float x);
    void AddParagraph(TextBlock& block, const Paragraph& paragraph, float width);
    qsizetype LineEnd(const Paragraph& paragraph, qsizetype begin, float x, float width);
    void AddLine(TextBlock& block, const Paragraph& paragraph, qsizetype begin, qsizetype end, float x, float width);

    // Widths at one point, for regular, bold, italic and bold italic of each family; 0 until first asked for.
    static constexpr size_t kFaces = 4 * 2;
    std::array<std::array<float, 256>, kFaces> latinAdvances_{};
    std::array<std::unordered_map<char16_t, float>, kFaces> otherAdvances_;
};

} // namespace report
