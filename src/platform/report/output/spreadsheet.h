// Pages as one .xlsx worksheet whose amounts are numbers and whose dates are dates.
#pragma once

#include "platform/report/page.h"

class Progress;

namespace report {

// What only paper needs is left out: page footers, and the headers repeated because a page was full.
// After a failure or a cancel, whatever stood at `path` is untouched.
void WriteSpreadsheet(const Document& document, const QString& path, Progress& progress);

} // namespace report
