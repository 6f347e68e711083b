// The annexes of the budget delivery, in the order in which they are listed and written.
#pragma once

#include <QString>

#include <span>

namespace op_fr {

struct Redacao;

struct AnexoDoCatalogo {
    int numero;
    void (*escreve)(const Redacao&);
    QString nome = {};

    // "Anexo 7 - LDO"
    QString Descricao() const;
};

// Those of "OpAnual.XML".
std::span<const AnexoDoCatalogo> AnexosConsolidados();
// Those of each management unit's file. They have no name.
std::span<const AnexoDoCatalogo> AnexosDaUnidade();

} // namespace op_fr
