#include "platform/report/layout/phrases.h"

#include "platform/report/layout/outline.h"
#include "platform/report/typefaces.h"

#include <QColor>
#include <QHash>
#include <QRegularExpression>

namespace report {
namespace {

constexpr float kIndentStep = 7;
constexpr float kLargestType = 72;

enum class Argument { None, Number, NumberOrField, Color, Family, TextOrField };

struct StyleWord {
    Argument argument = Argument::None;
    std::function<void(Style&, const Value&)> apply;
};

StyleWord Switch(void (*apply)(Style&)) {
    return {Argument::None, [apply](Style& style, const Value&) { apply(style); }};
}

void MakeHead(Style& style) {
    style.font.bold = true;
    style.alignment = Alignment::Center;
    style.anchor = Style::Anchor::Middle;
    style.fill = qRgb(0xe3, 0xe7, 0xec);
    style.borders = {.top = true, .bottom = true, .sides = true};
}

void MakePlain(Style& style) {
    style.font = {.size = style.font.size, .family = style.font.family};
    style.alignment.reset();
    style.fill = 0;
    style.borders = {};
}

float AsFloat(const Value& value) {
    return static_cast<float>(value.Real());
}

QRgb AsColor(const Value& value) {
    return static_cast<QRgb>(value.Int64());
}

// clang-format off
const QHash<QString, StyleWord> kStyleWords = {
    {"bold",      Switch([](Style& s) { s.font.bold = true; })},
    {"regular",   Switch([](Style& s) { s.font.bold = false; })},
    {"italic",    Switch([](Style& s) { s.font.italic = true; })},
    {"underline", Switch([](Style& s) { s.font.underline = true; })},
    {"left",      Switch([](Style& s) { s.alignment = Alignment::Left; })},
    {"center",    Switch([](Style& s) { s.alignment = Alignment::Center; })},
    {"right",     Switch([](Style& s) { s.alignment = Alignment::Right; })},
    {"justify",   Switch([](Style& s) { s.alignment = Alignment::Justify; })},
    {"middle",    Switch([](Style& s) { s.anchor = Style::Anchor::Middle; })},
    {"bottom",    Switch([](Style& s) { s.anchor = Style::Anchor::Bottom; })},
    {"over",      Switch([](Style& s) { s.borders.top = true; })},
    {"under",     Switch([](Style& s) { s.borders.bottom = true; })},
    {"sides",     Switch([](Style& s) { s.borders.sides = true; })},
    {"box",       Switch([](Style& s) { s.borders = {true, true, true}; })},
    {"shade",     Switch([](Style& s) { s.fill = qRgb(0xf0, 0xf2, 0xf5); })},
    {"blank",     Switch([](Style& s) { s.blankWhenZero = true; })},
    {"nowrap",    Switch([](Style& s) { s.singleLine = true; })},
    {"optional",  Switch([](Style& s) { s.optional = true; })},
    {"rich",      Switch([](Style& s) { s.content = Style::Content::RichText; })},
    {"image",     Switch([](Style& s) { s.content = Style::Content::Image; })},
    {"head",      Switch(MakeHead)},
    {"plain",     Switch(MakePlain)},
    {"size",   {Argument::Number,        [](Style& s, const Value& v) { s.font.size = std::min(AsFloat(v), kLargestType); }}},
    {"height", {Argument::Number,        [](Style& s, const Value& v) { s.height = AsFloat(v) * kPointsPerMillimetre; }}},
    {"indent", {Argument::NumberOrField, [](Style& s, const Value& v) { s.indent = AsFloat(v) * kIndentStep; }}},
    {"color",  {Argument::Color,         [](Style& s, const Value& v) { s.color = AsColor(v); }}},
    {"fill",   {Argument::Color,         [](Style& s, const Value& v) { s.fill = AsColor(v); }}},
    {"family", {Argument::Family,        [](Style& s, const Value& v) { s.font.family = static_cast<Family>(v.Int64()); }}},
    {"format", {Argument::TextOrField,   [](Style& s, const Value& v) { s.amountPattern = v.Text(); }}},
};
// clang-format on

const QHash<QString, Reference::Kind> kBuiltInNames = {
    {"page", Reference::Kind::Page},   {"pages", Reference::Kind::Pages}, {"row", Reference::Kind::Row},
    {"count", Reference::Kind::Count}, {"odd", Reference::Kind::Odd},     {"even", Reference::Kind::Even}};

const QHash<QString, Test::Operator> kComparisons = {{"=", Test::Operator::Equal},   {"!=", Test::Operator::Unequal},
                                                     {"<", Test::Operator::Less},    {">", Test::Operator::Greater},
                                                     {"<=", Test::Operator::AtMost}, {">=", Test::Operator::AtLeast}};

} // namespace

PhraseParser::PhraseParser(std::vector<Reference>& references, QStringList tables, QString place, bool framesPage)
    : references_(references), tables_(std::move(tables)), place_(std::move(place)), framesPage_(framesPage) {}

ReferenceId PhraseParser::Add(Reference::Kind kind, const QString& name) {
    references_.push_back({kind, name, tables_, place_});
    return references_.size() - 1;
}

ReferenceId PhraseParser::TableName(const QString& name) {
    return Add(Reference::Kind::Table, name);
}

ReferenceId PhraseParser::Name(const QString& word) {
    static const QRegularExpression call(R"(^(sum|count)\((.+)\)$)");
    if (const auto match = call.match(word); match.hasMatch()) {
        const bool sum = match.captured(1) == "sum";
        return Add(sum ? Reference::Kind::Sum : Reference::Kind::Count, match.captured(2));
    }
    if (kBuiltInNames.contains(word)) {
        const Reference::Kind kind = kBuiltInNames.value(word);
        // Said here rather than while printing, so that a user's layout that asks for it gives way to the built-in one.
        if ((kind == Reference::Kind::Page || kind == Reference::Kind::Pages) && !framesPage_)
            Fail("o número da página só existe em \"header\" e \"footer\"");
        return Add(kind, {});
    }
    return Add(Reference::Kind::Field, word);
}

std::vector<Test> PhraseParser::Alternatives(const QString& word) {
    static const QRegularExpression comparison(R"(^([^!<>=]+)(!=|<=|>=|=|<|>)(.*)$)");
    std::vector<Test> tests;
    for (const QString& part : SplitOutsideQuotes(word, u',')) {
        if (const auto match = comparison.match(part); match.hasMatch()) {
            tests.push_back(
                {Name(match.captured(1)), kComparisons.value(match.captured(2)), Unquoted(match.captured(3))});
        } else if (part.startsWith(u'!')) {
            tests.push_back({Name(part.mid(1)), Test::Operator::Unset, {}});
        } else {
            tests.push_back({Name(part), Test::Operator::Set, {}});
        }
    }
    if (tests.empty())
        Fail("falta a condição");
    // Bands are measured before the pages are counted.
    if (std::ranges::any_of(tests,
                            [&](const Test& test) { return references_[test.subject].kind == Reference::Kind::Pages; }))
        Fail("\"pages\" não pode ser usado em uma condição");
    return tests;
}

Options PhraseParser::ParseOptions(const QStringList& words, const QStringList& flags) {
    Options options;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i] == "if")
            options.when.push_back(Alternatives(words.value(++i)));
        else if (flags.contains(words[i]))
            options.flags << words[i];
        else
            options.settings.push_back(StyleOption(words[i] == "zebra" ? "shade?even" : words[i]));
    }
    return options;
}

// name[=argument][?condition]...
Setting PhraseParser::StyleOption(const QString& word) {
    QStringList parts = SplitOutsideQuotes(word, u'?');
    const QString option = parts.isEmpty() ? word : parts.takeFirst();
    const QString argument = option.section(u'=', 1);
    const StyleWord known = kStyleWords.value(option.section(u'=', 0, 0));
    if (!known.apply || (known.argument == Argument::None) != argument.isEmpty())
        Fail(QString("a opção \"%1\" não é válida aqui").arg(word));

    Setting setting;
    setting.apply = known.apply;
    for (const QString& part : parts)
        setting.when.push_back(Alternatives(part));

    if (known.argument == Argument::Color) {
        const QColor color(argument);
        if (!color.isValid())
            Fail(QString("a cor \"%1\" não existe").arg(argument));
        setting.literal = qint64{color.rgba()};
    } else if (known.argument == Argument::Family) {
        const std::optional<Family> family = FamilyNamed(Unquoted(argument));
        if (!family)
            Fail(QString("a fonte \"%1\" não existe").arg(Unquoted(argument)));
        setting.literal = qint64{static_cast<int>(*family)};
    } else if (known.argument == Argument::TextOrField && argument.startsWith(u'"')) {
        setting.literal = Unquoted(argument);
    } else if (known.argument == Argument::TextOrField ||
               (known.argument == Argument::NumberOrField && !argument.front().isDigit())) {
        setting.field = Name(argument);
    } else if (known.argument != Argument::None) {
        setting.literal = argument == "0" ? 0.0 : double{PositiveNumber(argument)};
    }
    return setting;
}

std::vector<Segment> PhraseParser::CellText(const QString& text) {
    std::vector<Segment> segments(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar escaped = text[++i];
            segments.back().text += escaped == u'n' ? QChar(u'\n') : escaped;
        } else if (text[i] == u'{') {
            const qsizetype end = text.indexOf(u'}', i);
            if (end < 0)
                Fail("falta fechar \"{\"");
            const QString field = text.mid(i + 1, end - i - 1);
            segments.back().value = Name(field.section(u':', 0, 0).trimmed());
            segments.back().pattern = field.section(u':', 1);
            segments.emplace_back();
            i = end;
        } else {
            segments.back().text += text[i];
        }
    }
    if (segments.back().text.isEmpty())
        segments.pop_back();
    return segments;
}

float PhraseParser::PositiveNumber(const QString& word) const {
    constexpr float kLargest = 10000;
    const float number = word.toFloat();
    if (!(number > 0 && number <= kLargest))
        Fail(QString("\"%1\" não é uma medida válida").arg(word));
    return number;
}

void PhraseParser::Fail(const QString& problem) const {
    FailLayout(place_, problem);
}

} // namespace report
