#include "app/screens.h"

// A row for each screen, such as
//     {GrupoDoMenu::Sicom, "Configurações", ui::Icon::Settings, Abertura::Filha, Cria<TFrmConfig>},
std::vector<ItemDoMenu> ItensDoMenu() {
    return {};
}
