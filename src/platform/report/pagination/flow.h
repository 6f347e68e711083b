// A report's body as one long column of measured strips, before it is cut into pages.
#pragma once

#include "platform/report/page.h"

#include <memory>

namespace report {

// Column heads and group headers to print again when a page begins under them.
using Repetition = std::shared_ptr<const std::vector<Strip>>;

struct Piece {
    Strip strip;
    Repetition repetition;
    size_t row = 0;      // the row of data that the page's header shows when the page begins here
    size_t together = 0; // this many pieces, from here on, go on one page if one page can hold them
    bool keepWithNext = false;
    bool startsPage = false;
};

using Flow = std::vector<Piece>;

Repetition Extended(const Repetition& repetition, std::vector<Strip> more);

// Two flows side by side, line against line, as in one table.
Flow Zip(Flow left, Flow right);

} // namespace report
