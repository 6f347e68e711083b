#include "annexes/ui/pesquisas_de_entidade.h"

#include "annexes/ui/frm_localiza_emp_grupo.h"
#include "core/ui/entity_field.h"
#include "sicom/dialogs/ui/frm_loc_empresa.h"

namespace annexes {

void PesquisaEntidades(CampoEntidade& campo, TDM& dm) {
    campo.MantemCodigoDesconhecido();
    campo.PesquisaCom([&dm](QWidget* parent) -> std::optional<Value> {
        if (const std::optional<Row> escolhida = sicom::TFrmLocEmpresa::Escolhe(parent, dm))
            return (*escolhida)["EMPRESA"];
        return std::nullopt;
    });
}

void PesquisaGrupos(CampoEntidade& campo, TDM& dm) {
    campo.MantemCodigoDesconhecido();
    campo.PesquisaCom([&dm](QWidget* parent) -> std::optional<Value> {
        if (const std::optional<Row> escolhido = TFLocalizaEmpGrupo::Escolhe(parent, dm))
            return (*escolhido)["GRUPO"];
        return std::nullopt;
    });
}

} // namespace annexes
