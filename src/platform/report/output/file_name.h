// What to call the files made from a report.
#pragma once

#include "platform/report/page.h"

namespace report {

// Its title, without what a file system would refuse and without an extension.
QString FileNameOf(const Document& document);

} // namespace report
