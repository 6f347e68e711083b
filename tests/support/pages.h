// Reads a paginated report the way a person would: line by line.
//
//     EXPECT_EQ(test::LineWith(document, "TOTAL"), "TOTAL|1.250,40|0,00");
//     EXPECT_THAT(test::BodyLines(document), ElementsAre("Conta|Saldo", "Caixa|10,00"));
#pragma once

#include "platform/report/page.h"

namespace test {

// A line is the texts of a row's cells joined by "|". Empty cells and empty rows are left out.
QStringList PageLines(const report::Page& page);
QStringList PageLines(const report::Document& document);
// Without page headers and footers, and without the heads repeated on later pages.
QStringList BodyLines(const report::Document& document);
// The lines of a page's strips of one role, such as those of its header, from top to bottom.
QStringList PageLines(const report::Page& page, report::Strip::Role role);
// The first cell that reads exactly `text` in those strips; none when no cell reads so.
const report::Box* BoxIn(const report::Page& page, report::Strip::Role role, const QString& text);

// The first line that contains `fragment`. The test fails when there is none.
QString LineWith(const report::Document& document, const QString& fragment);
// The amounts and other numbers of that line, as printed, from left to right.
std::vector<Currency> AmountsWith(const report::Document& document, const QString& fragment);
// The amount in the cell after each cell that reads `label`, in reading order: on a page of two sides, the left first.
std::vector<Currency> AmountsAfter(const report::Document& document, const QString& label);
bool Prints(const report::Document& document, const QString& fragment);
// Where the first cell that reads exactly `text` begins, in millimetres from the page's left edge; none when no cell
// reads so.
std::optional<float> LeftOf(const report::Document& document, const QString& text);

// When SICOM_PDF_DIR names a folder, saves the pages there under the running test's name, to be looked at.
void KeepPdf(const report::Document& document);

} // namespace test
