#include "core/lrf/documento.h"

namespace lrf {

std::vector<Field> CamposDoDocumento() {
    return {{"ENTIDADE", FieldType::Integer},          {"ANEXO_NUMERO", FieldType::Integer},
            {"ANEXO_DESCRICAO", FieldType::Text, 100}, {"ANEXO_TIPO", FieldType::Integer},
            {"GRUPO_NUMERO", FieldType::Integer},      {"GRUPO_DESCRICAO", FieldType::Text, 100}};
}

} // namespace lrf
