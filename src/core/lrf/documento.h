// The fields with which every stored document of a general-balance annex begins: its entity, and the annex and the
// group as the XML names them. The suite's other programs read the stored documents by these names.
#pragma once

#include "platform/table/field.h"

#include <vector>

namespace lrf {

// ENTIDADE, ANEXO_NUMERO, ANEXO_DESCRICAO, ANEXO_TIPO, GRUPO_NUMERO, GRUPO_DESCRICAO.
std::vector<Field> CamposDoDocumento();

} // namespace lrf
