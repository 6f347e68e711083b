// Pages as PDF/A, with searchable text and embedded subsets of the fonts.
#pragma once

#include "platform/report/page.h"

class Progress;

namespace report {

QByteArray PdfBytes(const Document& document, Progress& progress);

// After a failure or a cancel, whatever stood at `path` is untouched.
void WritePdf(const Document& document, const QString& path, Progress& progress);

} // namespace report
