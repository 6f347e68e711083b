#include "app/screens.h"

#include "sicom/generation/ui/frm_gera_sicom.h"

std::vector<ItemDoMenu> ItensDoMenu() {
    using enum GrupoDoMenu;
    return {
        {Sicom, "Gerar TXT", ui::Icon::Document, Abertura::Filha, sicom::TFormGeracaoFactory::GetInstanciaForm},
    };
}
