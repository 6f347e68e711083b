// "Escolha a Opção": what a click on a line of the generation list offers. Narrow, with its two buttons where the
// accountants have always found them.
#pragma once

class QWidget;

namespace general_balance::ui {

// True when the user chose "&Regerar XML"; "&Sair", Esc and closing the dialog give false.
bool EscolheRegerar(QWidget& tela);

} // namespace general_balance::ui
