// The economic classification of expense: category, group, modality and element.
#pragma once

#include "op_fr/orcamento/soma_por_prefixo.h"

#include <array>

namespace db {
class Row;
}

namespace op_fr {

// In the order of the annexes' columns.
enum class NivelDeDespesa { Elemento, Modalidade, Grupo, Categoria };

// One amount for each level, in that order.
using ValoresPorNivel = std::array<Currency, 4>;

struct NaturezaDeDespesa {
    // From the columns CATEGORIA, GRUPO, MODALIDADE, ELEMENTO and DESDOBRO.
    static NaturezaDeDespesa Le(const db::Row& row);

    // 3.1.90.11.00
    QString Codigo() const;
    // The lowest level that is not zero.
    NivelDeDespesa Nivel() const;
    // What `despesa` holds under this classification, in the column of its level; the other columns are zero.
    ValoresPorNivel Valores(const SomaPorPrefixo& despesa) const;

    QString categoria;
    QString grupo;
    QString modalidade;
    QString elemento;
    QString desdobro;
};

} // namespace op_fr
