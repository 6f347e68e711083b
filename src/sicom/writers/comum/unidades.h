// The budget units that entities use, as both UOC files list them.
#pragma once

#include "platform/db/sql.h"

namespace sicom {

class Remessa;

struct UnidadeUsada {
    Value orgao;
    Value tipoDoOrgao;
    Value codigo;
    Value nome;
    Value tipo;
};

// The units of the sheets, carried commitments, extra-budget accounts and plan actions of the entities, as O of
// TABEMPRESA, that pass `entidades`. In order of their court codes.
std::vector<UnidadeUsada> UnidadesUsadas(Remessa& remessa, const db::Condition& entidades);

} // namespace sicom
