// The searches that the entity fields of the annexes' forms and dialogs open: "Pesquisa Entidades" for an entity,
// "Entidades Contábeis Grupo" for a group of entities. Given up, either keeps the code typed.
#pragma once

class CampoEntidade;
class TDM;

namespace annexes {

void PesquisaEntidades(CampoEntidade& campo, TDM& dm);
void PesquisaGrupos(CampoEntidade& campo, TDM& dm);

} // namespace annexes
