#include "core/entities.h"

#include "platform/db/connection.h"

Entidades Entidades::Grupo(db::Connection& conexao, int grupo) {
    static constexpr char kMembros[] = R"(
        SELECT DISTINCT R.EMPRESA, G.DESCRICAO
        FROM TABEMPGRUPO G
        LEFT JOIN TABEMPREL R ON R.GRUPO = G.GRUPO
        WHERE G.GRUPO = :grupo
        ORDER BY R.EMPRESA)";

    Entidades entidades(Tipo::Grupo, grupo, {});
    for (const db::Row& linha : conexao.Query(kMembros, {{"grupo", grupo}})) {
        entidades.descricao_ = linha.Text("DESCRICAO");
        if (const auto empresa = linha.OptionalInt("EMPRESA"))
            entidades.membros_.push_back(*empresa);
    }
    return entidades;
}

db::Condition Entidades::Condicao(const QString& coluna) const {
    if (Consolidado())
        return {};
    return db::In(db::Sql::Name(coluna), membros_);
}
