// A paginated report as plain data: what the preview, the printer, the PDF, the spreadsheet and
// the tests all read. Lengths are in points (1/72 inch).
#pragma once

#include "platform/values/value.h"

#include <QImage>
#include <QSizeF>
#include <QStringList>

#include <vector>

namespace report {

constexpr float kPointsPerMillimetre = 72 / 25.4F;

// Sans prints in Arial's widths, serif in Times New Roman's.
enum class Family : quint8 { Sans, Serif };

struct Font {
    float size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Family family = Family::Sans;

    bool operator==(const Font&) const = default;
};

enum class Alignment : quint8 { Left, Center, Right, Justify };

struct Borders {
    bool top = false;
    bool bottom = false;
    bool sides = false;
};

// A stretch of one line of text in one font, placed from the corner of its box.
struct Run {
    QString text;
    float x = 0;
    float baseline = 0;
    Font font;
};

// One printed cell. `left` is measured from the page's edge, `top` from the top of its strip.
struct Box {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    QString text;
    std::vector<Run> runs;
    Value value;     // the number or date that the cell shows, when it shows nothing else
    QString pattern; // how that number was formatted
    QImage image;
    QRgb color = qRgb(0, 0, 0);
    QRgb fill = 0; // 0 is transparent
    Borders borders;
    Alignment alignment = Alignment::Left;
    quint8 row = 0; // within the strip
    quint8 rowSpan = 1;
};

// A row of boxes across the page, or several rows that a cell ties together.
struct Strip {
    enum class Role : quint8 { Body, PageHeader, PageFooter, Repetition };

    float top = 0;
    float height = 0;
    Role role = Role::Body;
    std::vector<Box> boxes;
};

struct Page {
    QSizeF size;
    bool continuation = false; // it exists only because the page before was full
    std::vector<Strip> strips; // from top to bottom
};

struct Document {
    QString title;
    QString author;
    std::vector<Page> pages;
    QStringList warnings; // for the user: what could not be printed
};

} // namespace report
