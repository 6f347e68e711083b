// The fields with which every stored document of a general-balance annex begins: its entity, and the annex and the
// group as the XML names them. The suite's other programs read the stored documents by these names.
#pragma once

#include "platform/table/field.h"

#include <vector>

namespace lrf {

struct CampoDoDocumento {
    const char* nome;
    FieldType tipo;
    int largura = 0; // Characters of a text field.
};

inline constexpr CampoDoDocumento kCamposDoDocumento[] = {
    {"ENTIDADE", FieldType::Integer},   {"ANEXO_NUMERO", FieldType::Integer}, {"ANEXO_DESCRICAO", FieldType::Text, 100},
    {"ANEXO_TIPO", FieldType::Integer}, {"GRUPO_NUMERO", FieldType::Integer}, {"GRUPO_DESCRICAO", FieldType::Text, 100},
};

// ENTIDADE, ANEXO_NUMERO, ANEXO_DESCRICAO, ANEXO_TIPO, GRUPO_NUMERO, GRUPO_DESCRICAO, as table fields.
std::vector<Field> CamposDoDocumento();

} // namespace lrf
