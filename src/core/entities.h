// Whose books a job covers: one entity, a group of them, or all.
#pragma once

#include "platform/db/sql.h"

#include <vector>

namespace db {
class Connection;
}

class Entidades {
public:
    enum class Tipo { Todas, Uma, Grupo };

    static Entidades Todas() { return {Tipo::Todas, 0, {}}; }
    // Entity 0 stands for the consolidated municipality, that is, for all.
    static Entidades Uma(int empresa) { return empresa == 0 ? Todas() : Entidades(Tipo::Uma, empresa, {empresa}); }
    // The members of a group of TABEMPGRUPO. An empty or unknown group covers nobody.
    static Entidades Grupo(db::Connection& conexao, int grupo);

    Tipo GetTipo() const { return tipo_; }
    bool Consolidado() const { return tipo_ == Tipo::Todas; }
    // Of the entity or of the group; 0 for all.
    int Codigo() const { return codigo_; }
    // Of the group.
    const QString& Descricao() const { return descricao_; }
    // In ascending order; none for all.
    const std::vector<int>& Membros() const { return membros_; }

    // For a query's own entity column, such as "D.EMPRESA" or "UG".
    db::Condition Condicao(const QString& coluna) const;

private:
    Entidades(Tipo tipo, int codigo, std::vector<int> membros)
        : tipo_(tipo), codigo_(codigo), membros_(std::move(membros)) {}

    Tipo tipo_;
    int codigo_;
    std::vector<int> membros_;
    QString descricao_;
};
