#include "platform/files/rich_text.h"

#include "platform/base/error.h"
#include "platform/values/windows1252.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <optional>

namespace {

[[noreturn]] void Damaged() {
    throw Error("O texto formatado (RTF) está danificado.");
}

// Groups that hold something other than the document's text.
const QSet<QString> kHiddenGroups = {"fonttbl", "colortbl",  "stylesheet",        "info",      "pict",
                                     "object",  "header",    "headerl",           "headerr",   "headerf",
                                     "footer",  "footerl",   "footerr",           "footerf",   "footnote",
                                     "fldinst", "listtable", "listoverridetable", "nonshppict"};

const QHash<QString, QChar> kCharacters = {
    {"tab", u'\t'},   {"cell", u'\t'},  {"line", u'\n'},   {"emdash", u'—'},  {"endash", u'–'},    {"bullet", u'•'},
    {"lquote", u'‘'}, {"rquote", u'’'}, {"emspace", u' '}, {"enspace", u' '}, {"ldblquote", u'“'}, {"rdblquote", u'”'}};

const QHash<QString, RichText::Alignment> kAlignments = {{"pard", RichText::Alignment::Left},
                                                         {"ql", RichText::Alignment::Left},
                                                         {"qc", RichText::Alignment::Center},
                                                         {"qr", RichText::Alignment::Right},
                                                         {"qj", RichText::Alignment::Justify}};

bool IsLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

class RtfReader {
public:
    explicit RtfReader(QStringView source) : source_(source) {}

    // Whatever follows the outermost group (editors append a NUL) is ignored.
    RichText Read() {
        do {
            const QChar c = Next();
            if (c == u'{')
                outer_.push_back(state_);
            else if (c == u'}')
                CloseGroup();
            else if (c == u'\\')
                ReadControl();
            else if (c != u'\r' && c != u'\n')
                Append(c);
        } while (!outer_.empty());
        if (!paragraph_.spans.empty())
            EndParagraph();
        return std::move(text_);
    }

private:
    struct State {
        RichText::Format format;
        RichText::Alignment alignment = RichText::Alignment::Left;
        bool hidden = false;
        int substitutes = 1; // characters that follow each \u for readers without Unicode
    };

    QChar Peek() const {
        if (position_ >= source_.size())
            Damaged();
        return source_[position_];
    }

    QChar Next() {
        const QChar c = Peek();
        ++position_;
        return c;
    }

    void CloseGroup() {
        state_ = outer_.back();
        outer_.pop_back();
        toSkip_ = 0;
    }

    void ReadControl() {
        if (!IsLetter(Peek())) {
            ApplySymbol(Next());
            return;
        }
        QString word;
        while (IsLetter(Peek()))
            word += Next();
        QString digits;
        while (Peek().isDigit() || (digits.isEmpty() && Peek() == u'-'))
            digits += Next();
        if (Peek() == u' ')
            Next();
        ApplyWord(word, digits.isEmpty() ? std::nullopt : std::optional(digits.toInt()));
    }

    void ApplySymbol(QChar symbol) {
        if (symbol == u'\'')
            Append(ReadHexCharacter());
        else if (symbol == u'*')
            state_.hidden = true;
        else if (symbol == u'~')
            Append(QChar::Nbsp);
        else if (symbol == u'_')
            Append(u'-');
        else if (symbol == u'\r' || symbol == u'\n')
            EndParagraph();
        else if (symbol == u'\\' || symbol == u'{' || symbol == u'}')
            Append(symbol);
    }

    QChar ReadHexCharacter() {
        QString digits = Next();
        digits += Next();
        bool valid = false;
        const uint code = digits.toUInt(&valid, 16);
        if (!valid)
            Damaged();
        return FromWindows1252(QByteArray(1, static_cast<char>(code))).at(0);
    }

    void ApplyWord(const QString& word, std::optional<int> number) {
        if (kHiddenGroups.contains(word)) {
            state_.hidden = true;
        } else if (kCharacters.contains(word)) {
            Append(kCharacters.value(word));
        } else if (kAlignments.contains(word)) {
            state_.alignment = kAlignments.value(word);
        } else if (word == "par" || word == "row" || word == "sect") {
            EndParagraph();
        } else if (word == "u") {
            toSkip_ = 0;
            Append(QChar(static_cast<char16_t>(number.value_or('?'))));
            toSkip_ = state_.substitutes;
        } else if (word == "uc") {
            state_.substitutes = number.value_or(1);
        } else if (word == "bin") {
            position_ += std::max(0, number.value_or(0));
        } else {
            ApplyFormat(word, number);
        }
    }

    void ApplyFormat(const QString& word, std::optional<int> number) {
        RichText::Format& format = state_.format;
        if (word == "b")
            format.bold = number != 0;
        else if (word == "i")
            format.italic = number != 0;
        else if (word == "ul" || word == "ulnone")
            format.underline = word == "ul" && number != 0;
        else if (word == "fs")
            format.size = number.value_or(0) / 2.0;
        else if (word == "plain")
            format = {};
    }

    void Append(QChar c) {
        if (toSkip_ > 0) {
            --toSkip_;
            return;
        }
        if (state_.hidden)
            return;
        if (paragraph_.spans.empty() || paragraph_.spans.back().format != state_.format)
            paragraph_.spans.push_back({{}, state_.format});
        paragraph_.spans.back().text += c;
        paragraph_.alignment = state_.alignment;
    }

    void EndParagraph() {
        if (!state_.hidden)
            text_.paragraphs.push_back(std::exchange(paragraph_, {}));
    }

    QStringView source_;
    qsizetype position_ = 0;
    State state_;
    std::vector<State> outer_;
    int toSkip_ = 0;
    RichText::Paragraph paragraph_;
    RichText text_;
};

} // namespace

QString RichText::PlainText() const {
    QStringList lines;
    for (const Paragraph& paragraph : paragraphs) {
        QString line;
        for (const Span& span : paragraph.spans)
            line += span.text;
        lines << line;
    }
    return lines.join(u'\n');
}

RichText ReadRichText(const QString& source) {
    const QStringView trimmed = QStringView(source).trimmed();
    if (trimmed.startsWith(u"{\\rtf"))
        return RtfReader(trimmed).Read();

    RichText text;
    if (!source.isEmpty()) {
        for (const QString& line : QString(source).remove(u'\r').split(u'\n'))
            text.paragraphs.push_back({.spans = {{line, {}}}});
    }
    return text;
}
