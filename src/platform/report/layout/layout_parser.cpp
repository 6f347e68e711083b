// Turns the outline of a layout into its sections, groups and bands.

#include "platform/report/layout/outline.h"
#include "platform/report/layout/rows.h"
#include "platform/report/report.h"

#include <QFileInfo>
#include <QHash>

namespace report {
namespace {

constexpr float kRuleHeight = 1;
constexpr float kSmallestText = 100; // points of paper that the margins must leave

struct BandKind {
    Band Section::*band = nullptr;
    QStringList options; // the house style, ahead of what the layout says
};

const QStringList kGroupHeaderOptions = {"bold"};
const QStringList kTotalOptions = {"bold", "over", "keep", "attach"};

const QHash<QString, BandKind> kBandKinds = {
    {"header", {&Section::pageHeader, {}}},
    {"footer", {&Section::pageFooter, {}}},
    {"title", {&Section::title, {}}},
    {"heads", {&Section::heads, {"head"}}},
    {"detail", {&Section::detail, {}}},
    {"empty", {&Section::empty, {}}},
    {"total", {&Section::total, kTotalOptions + QStringList{"under", "shade"}}},
    {"summary", {&Section::summary, {}}}};

const QHash<QString, QSizeF> kPaperSizes = {{"A4", {595, 842}}, {"Letter", {612, 792}}};

struct Context : RowContext {
    QStringList tables;
    Paper paper;
    bool flows = true;       // false where a band is not a plain part of the page's body
    bool framesPage = false; // in a page's header or footer
};

// Removes each "keyword argument" pair from the words and returns the arguments.
QStringList TakeArguments(QStringList& words, const QString& keyword) {
    QStringList arguments;
    for (qsizetype at = 0; (at = words.indexOf(keyword)) >= 0;) {
        arguments << words.value(at + 1);
        words = words.mid(0, at) + words.mid(at + 2);
    }
    return arguments;
}

float Millimetres(const QString& word, const PhraseParser& phrases) {
    return phrases.PositiveNumber(word.section(u'=', 1)) * kPointsPerMillimetre;
}

bool IsRowOnly(const OutlineLine& line) {
    return !line.cells.isEmpty() && line.children.empty();
}

class LayoutParser {
public:
    explicit LayoutParser(Layout& layout) : layout_(layout) {}

    void ParseMain(const std::vector<OutlineLine>& lines) {
        Section& main = layout_.main;
        main.paper = Paper{};
        Context context;
        context.tables << QString();
        // The table comes first, wherever it is written, because every name may refer to it.
        for (const OutlineLine& line : Flattened(lines)) {
            if (line.Keyword() == "data") {
                context.tables.clear();
                if (!ParseSource(main, line, context).isEmpty())
                    FailLayout(line.place, "\"data\" leva só a tabela e \"where\"");
            }
        }
        ParseSection(main, lines, context);
    }

private:
    PhraseParser Phrases(const OutlineLine& line, const Context& context) {
        return {layout_.references, context.tables, line.place, context.framesPage};
    }

    // Outside bands, a block's lines stand in for the "use" line.
    static std::vector<OutlineLine> Flattened(const std::vector<OutlineLine>& lines) {
        std::vector<OutlineLine> flat;
        for (const OutlineLine& line : lines) {
            if (line.Keyword() == "use")
                std::ranges::move(Flattened(line.children), std::back_inserter(flat));
            else
                flat.push_back(line);
        }
        return flat;
    }

    // TABLE [by FIELD[=MASTER_FIELD],...] [where CONDITION]...; "-" for no table.
    // Enters the table into the context and returns the words that are left.
    QStringList ParseSource(Section& section, const OutlineLine& line, Context& context) {
        PhraseParser master = Phrases(line, context);
        const QString table = line.words.value(1, "-");
        if (table != "-")
            section.table = master.TableName(table);
        context.tables << (section.table ? table : QString());
        PhraseParser own = Phrases(line, context);

        QStringList words = line.words.mid(2);
        for (const QString& link : TakeArguments(words, "by").join(u',').split(u',', Qt::SkipEmptyParts)) {
            section.links.push_back(
                {own.Name(table + u'.' + link.section(u'=', 0, 0)), master.Name(link.section(u'=', -1))});
        }
        for (const QString& filter : TakeArguments(words, "where"))
            section.rowFilter.push_back(own.Alternatives(filter));
        return words;
    }

    void ParseSection(Section& section, const std::vector<OutlineLine>& lines, Context context) {
        for (const OutlineLine& line : Flattened(lines)) {
            const QString keyword = line.Keyword();
            if (kBandKinds.contains(keyword))
                ParseSectionBand(section, line, context);
            else if (keyword == "group")
                section.groups.push_back(ParseGroup(line, context));
            else
                ParseDeclaration(section, line, context);
        }
    }

    void ParseDeclaration(Section& section, const OutlineLine& line, Context& context) {
        PhraseParser phrases = Phrases(line, context);
        const QString keyword = line.Keyword();
        const QStringList arguments = line.words.mid(1);
        const bool isMain = &section == &layout_.main;
        if (!line.cells.isEmpty() || !line.children.empty())
            phrases.Fail(QString("a banda \"%1\" não existe").arg(keyword));

        if (keyword == "columns") {
            context.columns = ParseColumns(arguments, phrases, context.paper.PrintableWidth());
        } else if (keyword == "style") {
            std::ranges::move(phrases.ParseOptions(arguments).settings, std::back_inserter(context.reportSettings));
        } else if (keyword == "page" && section.paper) {
            section.paper = context.paper = ParsePaper(arguments, phrases);
        } else if (keyword == "name" && isMain) {
            layout_.title = Unquoted(arguments.join(u' '));
        } else if (keyword == "preview" && isMain) {
            layout_.preview = ParsePreview(arguments, phrases);
        } else if (keyword != "data" || !isMain) {
            phrases.Fail(QString("\"%1\" não é válido aqui").arg(keyword));
        }
    }

    // "margin=" sets the four margins; "left=" then sets the left one alone.
    static Paper ParsePaper(const QStringList& words, const PhraseParser& phrases) {
        Paper paper;
        std::optional<float> left;
        for (const QString& word : words) {
            if (kPaperSizes.contains(word))
                paper.size = kPaperSizes.value(word);
            else if (word.startsWith("margin="))
                paper.top = paper.right = paper.bottom = paper.left = Millimetres(word, phrases);
            else if (word.startsWith("left="))
                left = Millimetres(word, phrases);
            else if (word != "landscape" && word != "portrait")
                phrases.Fail(QString("o papel \"%1\" não existe").arg(word));
        }
        if (left)
            paper.left = *left;
        if (words.contains("landscape"))
            paper.size.transpose();
        if (paper.PrintableWidth() < kSmallestText)
            phrases.Fail("as margens não deixam espaço para o texto");
        return paper;
    }

    static PreviewOpening ParsePreview(const QStringList& words, const PhraseParser& phrases) {
        PreviewOpening opening;
        for (const QString& word : words) {
            if (word == "maximized")
                opening.maximized = true;
            else if (word == "width")
                opening.pageWidth = true;
            else
                phrases.Fail(QString("a visualização \"%1\" não existe").arg(word));
        }
        return opening;
    }

    // A band written twice gets both parts, each under its own options.
    void ParseSectionBand(Section& section, const OutlineLine& line, Context context) {
        const BandKind kind = kBandKinds.value(line.Keyword());
        const bool framesPage = kind.band == &Section::pageHeader || kind.band == &Section::pageFooter;
        if (framesPage && !section.paper)
            FailLayout(line.place, "só \"section\" tem cabeçalho e rodapé de página próprios");
        if (framesPage || kind.band == &Section::heads)
            context.flows = false;
        context.framesPage = framesPage;
        (section.*kind.band).items.push_back({ParseBand(line, kind.options + line.words.mid(1), context)});
    }

    Group ParseGroup(OutlineLine line, Context context) {
        PhraseParser phrases = Phrases(line, context);
        Group group;
        for (const QString& key : line.words.value(1).split(u','))
            group.keys.push_back(phrases.Name(key));
        QStringList words = line.words.mid(2);
        group.keepTogether = words.removeAll("keep") > 0;
        group.newPage = words.removeAll("newpage") > 0;
        group.repeatHeader = words.removeAll("repeat") > 0;

        const auto isTotal = [](const OutlineLine& child) { return child.Keyword() == "total"; };
        for (const OutlineLine& child : line.children) {
            if (isTotal(child))
                group.total.items.push_back({ParseBand(child, kTotalOptions + child.words.mid(1), context)});
        }
        std::erase_if(line.children, isTotal);
        context.flows = false;
        group.header = ParseBand(line, kGroupHeaderOptions + words, context);
        return group;
    }

    Band ParseBand(const OutlineLine& line, const QStringList& words, Context context) {
        PhraseParser phrases = Phrases(line, context);
        Options options = phrases.ParseOptions(words, {"keep", "attach", "newpage"});
        Band band{.items = {},
                  .when = std::move(options.when),
                  .keepTogether = options.flags.contains("keep"),
                  .keepWithPrevious = options.flags.contains("attach"),
                  .newPage = options.flags.contains("newpage")};
        std::ranges::move(options.settings, std::back_inserter(context.bandSettings));
        if (!line.cells.isEmpty())
            AddRow(band, {}, line.cells, context, phrases);
        for (const OutlineLine& child : line.children)
            ParseItem(band, child, context);
        return band;
    }

    void ParseItem(Band& band, const OutlineLine& line, Context& context) {
        PhraseParser phrases = Phrases(line, context);
        const QString keyword = line.Keyword();
        if (keyword == "report" || keyword == "section")
            band.items.push_back({ParseSubreport(line, context)});
        else if (keyword == "beside")
            band.items.push_back({ParseBeside(line, context)});
        else if (keyword == "use")
            band.items.push_back({ParseBand(line, {}, context)});
        else if (keyword == "columns" && line.children.empty())
            context.columns = ParseColumns(line.words.mid(1), phrases, context.paper.PrintableWidth());
        else if ((keyword == "space" || keyword == "rule") && line.children.empty())
            band.items.push_back({ParseSpacer(line, phrases)});
        else if (IsRowOnly(line))
            AddRow(band, line.words, line.cells, context, phrases);
        else
            band.items.push_back({ParseBand(line, line.words, context)});
    }

    static Grid ParseSpacer(const OutlineLine& line, PhraseParser& phrases) {
        Grid grid{{0, 1}, {CellRow{}}, kRuleHeight};
        if (line.Keyword() == "space")
            grid.fixedHeight = phrases.PositiveNumber(line.words.value(1, "3")) * kPointsPerMillimetre;
        else
            grid.rows.front().cells.emplace_back().settings = phrases.ParseOptions({"over"}).settings;
        if (line.words.size() > (line.Keyword() == "space" ? 2 : 1))
            phrases.Fail(QString("\"%1\" não leva opções").arg(line.Keyword()));
        return grid;
    }

    Section ParseSubreport(const OutlineLine& line, Context context) {
        PhraseParser master = Phrases(line, context);
        Section section;
        const QStringList words = ParseSource(section, line, context);
        Options options = master.ParseOptions(words, {"keep", "newpage", "restart"});
        section.when = std::move(options.when);
        section.keepTogether = options.flags.contains("keep");
        section.newPage = options.flags.contains("newpage");
        section.restartsNumbering = options.flags.contains("restart");
        if (line.Keyword() == "section") {
            if (!context.flows)
                master.Fail("\"section\" não cabe aqui");
            section.paper = context.paper;
        }
        context.bandSettings.clear();
        std::ranges::move(options.settings, std::back_inserter(context.reportSettings));
        ParseSection(section, line.children, std::move(context));
        return section;
    }

    Beside ParseBeside(const OutlineLine& line, Context context) {
        const PhraseParser phrases = Phrases(line, context);
        context.flows = false;
        Beside beside;
        for (const OutlineLine& child : Flattened(line.children)) {
            if (child.Keyword() != "report")
                FailLayout(child.place, "sob \"beside\" só cabe \"report\"");
            beside.sections.push_back(ParseSubreport(child, context));
            beside.sections.back().width = phrases.PositiveNumber(line.words.value(std::ssize(beside.sections), "1"));
        }
        return beside;
    }

    Layout& layout_;
};

} // namespace

LayoutPtr ParseLayout(const QString& source, const QString& name, const QString& library) {
    const auto layout = std::make_shared<Layout>();
    layout->source = source;
    layout->title = "Relatório";
    const std::vector<OutlineLine> lines = ReadOutline(source, name, library);
    if (lines.empty())
        FailLayout(name, "não há nada a imprimir");
    LayoutParser(*layout).ParseMain(lines);
    return layout;
}

LayoutPtr LoadLayout(const QString& resource, const QString& library) {
    return ParseLayout(ReadLayoutResource(resource), QFileInfo(resource).fileName(), library);
}

} // namespace report
