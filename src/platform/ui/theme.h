// The one look of the program. Screens choose a role for a widget and never a colour or a font.
#pragma once

#include <QColor>

class QApplication;
class QWidget;

namespace ui {

enum class Role {
    Header,    // the band with a screen's title
    Section,   // the title above a grid or a panel
    ButtonBar, // the strip of buttons at the foot of a screen
    Primary,   // the button that does what the screen is for
    Hint,      // secondary text
    Alert,     // text that warns
    SideBar,
    SideBarHeading,
    SideBarButton,
    Display, // large text on an otherwise empty area
    Tab,     // a page's tab where the tabs stand on more than one line
};

inline constexpr int kControlHeight = 28;
inline constexpr QColor kAccentColor{0x17, 0x70, 0x7a};
inline constexpr QColor kAlertColor{0xb3, 0x26, 0x1e};
inline constexpr QColor kEditableCellColor{0xe3, 0xf3, 0xe3};

void ApplyTheme(QApplication& application);

void SetRole(QWidget* widget, Role role);

} // namespace ui
