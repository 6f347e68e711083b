// The screens that the side bar offers.
#pragma once

#include "platform/ui/icons.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TDM;

namespace ui {
class Screen;
}

enum class GrupoDoMenu { Sicom, OrcamentoPrograma, BalancoGeral, FiscalizacaoReceita };

enum class Abertura {
    Filha, // fills the main window, in place of the screen that was there
    Modal,
};

struct ItemDoMenu {
    GrupoDoMenu grupo;
    QString legenda;
    ui::Icon icone;
    Abertura abertura;
    std::function<ui::Screen*(TDM&, QWidget* parent)> cria;
    // Items that name the same submenu share one button, which opens a list of them.
    QString submenu = {};
};

// For a screen whose constructor takes (TDM&, QWidget* parent).
template <typename Tela>
ui::Screen* Cria(TDM& dm, QWidget* parent) {
    return new Tela(dm, parent);
}

// In the order in which their buttons stand.
std::vector<ItemDoMenu> ItensDoMenu();
