// The column grid of a layout and the rows of cells written on it.
#pragma once

#include "platform/report/layout/phrases.h"

namespace report {

struct Columns {
    std::vector<float> edges{0, 1};
    std::vector<std::vector<Setting>> settings{{}}; // one list to a column
};

// What a row takes from the lines around it; a column's own options rank between the two lists.
struct RowContext {
    Columns columns;
    std::vector<Setting> reportSettings;
    std::vector<Setting> bandSettings;
};

// Each word is [count*]width[mm][:option]...; `printableWidth` is the page's width between its margins, in points.
Columns ParseColumns(const QStringList& words, PhraseParser& phrases, float printableWidth);

// Appends a grid to the band, or the row to its last grid when a "^" continues a cell from there.
void AddRow(Band& band, const QStringList& words, const QStringList& cells, const RowContext& context,
            PhraseParser& phrases);

} // namespace report
