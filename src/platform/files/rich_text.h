// Rich text (RTF) read into paragraphs of formatted spans, for printing or as plain text.
#pragma once

#include <QString>

#include <vector>

struct RichText {
    enum class Alignment { Left, Center, Right, Justify };

    struct Format {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        double size = 0; // points; 0 when the text leaves it open

        bool operator==(const Format&) const = default;
    };

    struct Span {
        QString text; // may hold tabs and line breaks
        Format format;
    };

    struct Paragraph {
        std::vector<Span> spans;
        Alignment alignment = Alignment::Left;
    };

    std::vector<Paragraph> paragraphs;

    // Without formatting, paragraphs separated by '\n'.
    QString PlainText() const;
};

// Text that does not open as RTF is taken as plain text. Pictures and embedded objects are left
// out; a table row becomes a line of tab-separated cells. Throws Error when the RTF is damaged.
RichText ReadRichText(const QString& source);
