#include "platform/ui/design_width.h"

#include <QFontInfo>
#include <QWidget>

#include <cmath>

namespace ui {
namespace {

constexpr double kDesignFont = 11;

} // namespace

int DesignWidth(const QWidget& widget, int pixels) {
    return static_cast<int>(std::lround(pixels * QFontInfo(widget.font()).pixelSize() / kDesignFont));
}

} // namespace ui
