// The widths of the general-balance screen's layouts were drawn in pixels beside an 11-pixel font; a column keeps its
// proportion to the text in the program's own font and at any screen scaling.
#pragma once

class QWidget;

namespace general_balance::ui {

int LarguraNaFonte(const QWidget& tela, int largura);

} // namespace general_balance::ui
