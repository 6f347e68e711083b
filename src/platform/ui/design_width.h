// Widths drawn in pixels beside an 11-pixel font, as the suite's forms were: a width keeps its proportion to the text
// in the program's own font and at any screen scaling.
#pragma once

class QWidget;

namespace ui {

int DesignWidth(const QWidget& widget, int pixels);

} // namespace ui
