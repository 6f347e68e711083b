// The small pieces that screens are laid out with, so that all of them are spaced and captioned alike.
//
//     Body()->addLayout(ui::Line({{"CPF", cpf}, {"Nome", nome, 1}}));
//     Body()->addWidget(ui::Group("Empresa", ui::Line({{"", entidade, 1}})));
#pragma once

#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QToolButton;
class QWidget;

namespace ui {

// A control under its caption. Controls with a stretch share the spare width; the others keep their own.
struct Captioned {
    QString caption;
    QWidget* widget;
    int stretch = 0;
};

// Controls side by side. A caption is also its control's accessible name.
QHBoxLayout* Line(const std::vector<Captioned>& controls);
// Controls side by side, each caption at its control's left: a line of the height of one control, where a small display
// has none to spare.
QHBoxLayout* CaptionsBeside(const std::vector<Captioned>& controls);
QGroupBox* Group(const QString& title, QLayout* content);
// A widget whose content is a layout, edge to edge, such as a box of a FlowingRow.
QWidget* Box(QLayout* content);
// A widget, usually a grid, under a section title.
QWidget* Section(const QString& title, QWidget* content);

// A page of a tab widget whose content, where the window is too small for it, scrolls within the page, so that the
// tab widget asks for no more than its largest page's least size.
QWidget* ScrollingPage(QWidget* content);

// Shows its text as it stands, never as markup.
QLabel* NewLabel(const QString& text = {}, std::optional<Role> role = {});
// Actions are guarded.
QPushButton* NewButton(const QString& caption, std::function<void()> action, Icon icon = Icon::None);
// The square button beside an edit.
QToolButton* NewToolButton(Icon icon, const QString& hint, std::function<void()> action);

// Makes Tab follow the order in which the widgets stand in their layouts, whatever the order they were made in,
// and gives the first of them the focus.
void OrderTabsByLayout(QWidget* root);

} // namespace ui
