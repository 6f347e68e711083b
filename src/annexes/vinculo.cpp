#include "annexes/vinculo.h"

namespace annexes {

db::Condition RETORNA_FILTRO(const Vinculo& vinculo, const QString& alias) {
    db::Condition condicao;
    // The typed text goes in untrimmed, as the stored codes are of three characters.
    if (!vinculo.SemGrupo())
        condicao &= db::Condition(":coluna = :grupo",
                                  {{"coluna", db::Sql::Name(alias + ".VINGRUPO")}, {"grupo", vinculo.grupo}});
    if (!vinculo.SemCodigo())
        condicao &= db::Condition(":coluna = :codigo",
                                  {{"coluna", db::Sql::Name(alias + ".VINCODIGO")}, {"codigo", vinculo.codigo}});
    return condicao;
}

} // namespace annexes
