// A window as wide as its caption needs in the title bar, beside the window's icon and the system's buttons, where a
// small dialog would otherwise have its caption cut short.
#pragma once

class QWidget;

namespace ui {

// Call once the caption is set.
void FitCaption(QWidget& window);

} // namespace ui
