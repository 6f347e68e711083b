#include "core/lrf/documento.h"

namespace lrf {

std::vector<Field> CamposDoDocumento() {
    std::vector<Field> campos;
    for (const CampoDoDocumento& campo : kCamposDoDocumento)
        campos.push_back({campo.nome, campo.tipo, campo.largura});
    return campos;
}

} // namespace lrf
