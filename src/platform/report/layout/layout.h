// A report's layout, parsed from the text format that docs/reports.md describes.
#pragma once

#include "platform/report/page.h"

#include <functional>
#include <optional>
#include <variant>

namespace report {

// Something that the layout asks of the data.
struct Reference {
    enum class Kind { Field, Sum, Count, Table, Page, Pages, Row, Odd, Even };

    Kind kind = Kind::Field;
    QString name;
    QStringList tables; // of the reports that enclose the place of use, outermost first
    QString place;      // file and line, for messages
};

// An index into Layout::references.
using ReferenceId = size_t;

struct Test {
    enum class Operator { Set, Unset, Equal, Unequal, Less, Greater, AtMost, AtLeast };

    ReferenceId subject = 0;
    Operator comparison = Operator::Set;
    QString literal;
};

// Holds when every inner list has a test that holds.
using Condition = std::vector<std::vector<Test>>;

struct Style {
    enum class Content { Text, RichText, Image };
    enum class Anchor { Top, Middle, Bottom };

    Font font;
    std::optional<Alignment> alignment; // by default numbers go right and the rest left
    Anchor anchor = Anchor::Top;
    QRgb color = qRgb(0, 0, 0);
    QRgb fill = 0;
    Borders borders;
    float indent = 0;
    float height = 0;
    bool blankWhenZero = false;
    bool singleLine = false;
    bool optional = false; // takes no height when it has no text
    Content content = Content::Text;
    QString amountPattern = QStringLiteral("#,0.00;-#,0.00");
};

// One style option. Its argument is the literal, unless a field supplies it.
struct Setting {
    std::function<void(Style&, const Value& argument)> apply;
    Value literal;
    std::optional<ReferenceId> field;
    Condition when;
};

// Fixed text, followed by a value unless it ends the cell.
struct Segment {
    QString text;
    std::optional<ReferenceId> value;
    QString pattern;
};

struct Cell {
    std::vector<Segment> segments;
    std::vector<Setting> settings; // inherited ones first
    Condition when;
    size_t column = 0;
    size_t columnSpan = 1;
    size_t rowSpan = 1;
};

struct CellRow {
    std::vector<Cell> cells;
    Condition when;
};

// A row, or several rows that cells span.
struct Grid {
    std::vector<float> edges; // of the columns, from 0 to 1
    std::vector<CellRow> rows;
    std::optional<float> fixedHeight; // of blank space and rules
};

struct Item;

struct Band {
    std::vector<Item> items;
    Condition when;
    bool keepTogether = false;
    bool keepWithPrevious = false;
    bool newPage = false;
};

struct Group {
    std::vector<ReferenceId> keys;
    Band header;
    Band total;
    bool keepTogether = false;
    bool newPage = false;
    bool repeatHeader = false;
};

// The margins are in points.
struct Paper {
    QSizeF size{595, 842};
    float top = 10 * kPointsPerMillimetre;
    float right = top;
    float bottom = top;
    float left = top;

    float PrintableWidth() const { return static_cast<float>(size.width()) - left - right; }
};

// A sub-report's row belongs to the master row when these two agree.
struct Link {
    ReferenceId own = 0;
    ReferenceId master = 0;
};

// The bands over one table: the whole report, a sub-report or a section with pages of its own.
struct Section {
    std::optional<ReferenceId> table;
    std::vector<Link> links;
    Condition rowFilter;
    Condition when;
    bool keepTogether = false;
    bool newPage = false;
    float width = 1; // its share of the line when it stands beside others

    std::optional<Paper> paper; // set when it has pages of its own
    bool restartsNumbering = false;
    Band pageHeader;
    Band pageFooter;

    Band title;
    Band heads;
    std::vector<Group> groups; // outermost first
    Band detail;
    Band empty;
    Band total;
    Band summary;
};

struct Beside {
    std::vector<Section> sections;
};

struct Item {
    std::variant<Grid, Band, Section, Beside> content;
};

// How the preview first shows the pages; by default in a window of its own, at 100 %.
struct PreviewOpening {
    bool maximized = false;
    bool pageWidth = false;
};

struct Layout {
    QString source; // the text it was parsed from
    QString title;
    PreviewOpening preview;
    Section main;
    std::vector<Reference> references;
};

} // namespace report
