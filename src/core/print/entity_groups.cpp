#include "core/print/entity_groups.h"

#include "core/entities.h"

std::vector<int> ACHA_GRUPO(db::Connection& conexao, int grupo) {
    return Entidades::Grupo(conexao, grupo).Membros();
}

std::optional<db::Condition> ACHA_GRUPO_XML(db::Connection& conexao, const QString& campo, int grupo) {
    const Entidades entidades = Entidades::Grupo(conexao, grupo);
    if (entidades.Membros().empty())
        return std::nullopt;
    return entidades.Condicao(campo);
}
