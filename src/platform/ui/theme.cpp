#include "platform/ui/theme.h"

#include "platform/ui/icons.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>

namespace ui {
namespace {

constexpr int kFontPixels = 13;

// Standard controls are left to the style, which draws them well at any scaling; the sheet only dresses the roles.
constexpr auto kStyleSheet = R"(
    *[role="header"] { background: #17707a; color: white; font-size: 16px; font-weight: bold; padding: 11px 16px; }
    *[role="section"] { color: #12565e; font-weight: bold; padding-top: 4px; }
    *[role="buttonBar"] { background: #e9eef0; border-top: 1px solid #d0d8dc; }
    *[role="hint"] { color: #5c6b73; }
    *[role="alert"] { color: #b3261e; font-weight: bold; }
    *[role="display"] { color: #12565e; font-size: 30px; font-weight: bold; }

    QPushButton[role="primary"] { background: #17707a; color: white; font-weight: bold; border: 1px solid #12565e;
                                  border-radius: 3px; padding: 5px 16px; min-height: 16px; }
    QPushButton[role="primary"]:hover { background: #1b828d; }
    QPushButton[role="primary"]:focus { background: #12565e; border-color: #062a2e; }
    QPushButton[role="primary"]:pressed { background: #0e454b; }
    QPushButton[role="primary"]:disabled { background: #dde3e6; color: #8b979d; border-color: #c9d1d5; }

    *[role="sideBar"] { background: white; border-right: 1px solid #d0d8dc; }
    *[role="sideBarHeading"] { color: #5c6b73; font-size: 12px; font-weight: bold; padding: 8px 4px 2px 12px; }
    QPushButton[role="sideBarButton"] { text-align: left; padding: 3px 10px; border: 1px solid transparent;
                                        border-radius: 4px; outline: none; }
    QPushButton[role="sideBarButton"]:hover { background: #eef4f5; }
    QPushButton[role="sideBarButton"]:focus { border-color: #8fbfc4; }
    QPushButton[role="sideBarButton"]:checked { background: #d9ecee; color: #0e454b; font-weight: bold; }

    QPushButton[role="tab"] { background: #e4eaed; border: 1px solid #c3ccd1; border-bottom-color: #b3bec4;
                              border-top-left-radius: 3px; border-top-right-radius: 3px; padding: 5px 12px;
                              min-height: 16px; outline: none; }
    QPushButton[role="tab"]:hover { background: #eef3f5; }
    QPushButton[role="tab"]:focus { border-color: #8fbfc4; }
    QPushButton[role="tab"]:checked { background: #f5f7f8; color: #0e454b; border-top: 2px solid #17707a; }
    QPushButton[role="tab"]:disabled { color: #8b979d; }

    QGroupBox { font-weight: bold; border: 1px solid #d0d8dc; border-radius: 4px; margin-top: 8px; padding-top: 6px; }
    QGroupBox::title { color: #12565e; subcontrol-origin: margin; left: 7px; padding: 0 3px; }
    QTableView { border: 1px solid #c3ccd1; }
    QTableView QHeaderView::section { background: #e9eef0; color: #2f3e46; font-weight: bold; padding: 5px 6px;
                                      border: none; border-right: 1px solid #d0d8dc; border-bottom: 1px solid #d0d8dc; }
    QStatusBar { background: #e9eef0; border-top: 1px solid #d0d8dc; }
    QStatusBar::item { border: none; }
    QStatusBar QLabel { color: #44535b; padding: 2px 10px; }
)";

const char* NameOf(Role role) {
    switch (role) {
    case Role::Header: return "header";
    case Role::Section: return "section";
    case Role::ButtonBar: return "buttonBar";
    case Role::Primary: return "primary";
    case Role::Hint: return "hint";
    case Role::Alert: return "alert";
    case Role::SideBar: return "sideBar";
    case Role::SideBarHeading: return "sideBarHeading";
    case Role::SideBarButton: return "sideBarButton";
    case Role::Display: return "display";
    case Role::Tab: return "tab";
    }
    return "";
}

// Fusion with roomier controls of one height, and our own icons in message boxes.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        case CT_PushButton: return {size.width() + 14, std::max(size.height(), kControlHeight)};
        case CT_LineEdit:
        case CT_ComboBox:
        case CT_SpinBox: return {size.width(), std::max(size.height(), kControlHeight)};
        case CT_TabBarTab: return size + QSize(0, 4);
        default: return size;
        }
    }

    // Tabs a little closer than Fusion's, so that a screen's six pages stand side by side at 150 % on a 1366-pixel
    // screen, none behind the bar's arrows.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return 16;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        switch (hint) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ComboBox_Popup:
        case SH_EtchDisabledText:
        case SH_ItemView_ActivateItemOnSingleClick: return 0;
        case SH_DialogButtonLayout: return 0; // the Windows order: "Sim" before "Não"
        default: return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        switch (icon) {
        case SP_MessageBoxInformation: return IconOf(Icon::StatusInformation);
        case SP_MessageBoxWarning: return IconOf(Icon::StatusWarning);
        case SP_MessageBoxCritical: return IconOf(Icon::StatusError);
        case SP_MessageBoxQuestion: return IconOf(Icon::StatusQuestion);
        default: return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

QPalette LightPalette() {
    const QColor text(0x1f, 0x2a, 0x30);
    const QColor window(0xf5, 0xf7, 0xf8);
    QPalette palette(QColor(0xf3, 0xf5, 0xf6), window);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf9, 0xf9));
    palette.setColor(QPalette::Highlight, kAccentColor);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, kAccentColor);
    palette.setColor(QPalette::PlaceholderText, QColor(0x8b, 0x97, 0x9d));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(232, 232, 232));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, QColor(0x8b, 0x97, 0x9d));
    }
    // A record is read in browse mode, where its edits are disabled.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x44, 0x53, 0x5b));
    return palette;
}

} // namespace

void ApplyTheme(QApplication& application) {
    QApplication::setStyle(new Style);
    QApplication::setPalette(LightPalette());
    QFont font;
    font.setFamilies({"Segoe UI", "Liberation Sans"});
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);
    QApplication::setWindowIcon(IconOf(Icon::Program));
    application.setStyleSheet(kStyleSheet);
}

void SetRole(QWidget* widget, Role role) {
    widget->setProperty("role", NameOf(role));
    // The style sheet looks at properties only when it polishes a widget.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

} // namespace ui
