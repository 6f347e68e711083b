#include "platform/ui/caption_width.h"

#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

// What a title bar takes beside its caption: the window's icon and the system's buttons.
constexpr int kFrameWidth = 160;

} // namespace

void FitCaption(QWidget& window) {
    window.setMinimumWidth(
        std::max(window.minimumWidth(), window.fontMetrics().horizontalAdvance(window.windowTitle()) + kFrameWidth));
}

} // namespace ui
