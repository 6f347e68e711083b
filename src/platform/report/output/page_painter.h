// Draws pages. The preview, the printer and the PDF all draw through here, so they cannot differ.
#pragma once

#include "platform/report/page.h"

#include <span>

class Progress;
class QPagedPaintDevice;
class QPainter;

namespace report {

// Draws from the painter's origin, one unit to a point. The paper itself is not drawn.
void PaintPage(QPainter& painter, const Page& page);

// One sheet to a page, of that page's size and orientation. Begins the painter on the device, and ends it unless
// it raises: an Error when the device refuses, or Cancelled.
void PaintPages(QPainter& painter, QPagedPaintDevice& device, std::span<const Page* const> pages, Progress& progress);

} // namespace report
