#include "op_fr/orcamento/natureza_de_despesa.h"

#include "platform/db/row.h"

#include <QStringList>

namespace op_fr {

NaturezaDeDespesa NaturezaDeDespesa::Le(const db::Row& row) {
    return {row.Text("CATEGORIA"), row.Text("GRUPO"), row.Text("MODALIDADE"), row.Text("ELEMENTO"),
            row.Text("DESDOBRO")};
}

QString NaturezaDeDespesa::Codigo() const {
    return QStringList{categoria, grupo, modalidade, elemento, desdobro}.join('.');
}

NivelDeDespesa NaturezaDeDespesa::Nivel() const {
    if (elemento != "00")
        return NivelDeDespesa::Elemento;
    if (modalidade != "00")
        return NivelDeDespesa::Modalidade;
    return grupo != "0" ? NivelDeDespesa::Grupo : NivelDeDespesa::Categoria;
}

ValoresPorNivel NaturezaDeDespesa::Valores(const SomaPorPrefixo& despesa) const {
    const auto coluna = static_cast<int>(Nivel());
    const QStringList partes{categoria, grupo, modalidade, elemento};
    ValoresPorNivel valores;
    valores[static_cast<size_t>(coluna)] = despesa.De(partes.first(partes.size() - coluna).join('.') + '.');
    return valores;
}

} // namespace op_fr
