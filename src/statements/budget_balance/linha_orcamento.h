// What the tables of the budget balance have in common: a catalogue line whose predicate picks amounts of the books.
#pragma once

#include "statements/catalogue/quadro.h"

namespace statements {

// A `Fato` is an amount of the books: its `valor`, the Coluna() that it goes to, and the codes that classify it.
template <typename Fato>
using Filtro = std::function<bool(const Fato&)>;

template <typename Fato>
struct LinhaOrcamento {
    int grupo;
    int ordem; // The general balance finds its lines by it.
    QString codigo;
    QString nome; // Leading blanks are its indentation.
    Regra<Filtro<Fato>> regra;

    NamedValues Campos() const { return {{"GRUPO", grupo}, {"ORDEM", ordem}, {"CODIGO", codigo}, {"NOME", nome}}; }
};

// An empty table with these value columns.
Quadro QuadroOrcamento(const QStringList& colunas);

// Gives each column of the line the total of the facts that pass.
template <typename Fato>
void Acumula(const std::vector<Fato>& fatos, const std::predicate<Fato> auto& filtro, Row& linha) {
    std::map<QString, Currency> totais;
    for (const Fato& fato : fatos) {
        if (filtro(fato))
            totais[fato.Coluna()] += fato.valor;
    }
    for (const auto& [coluna, total] : totais)
        linha.Set(coluna, total.Rounded());
}

// A cell that does not apply prints blank, which a zero does not.
void Anula(Quadro& quadro, int ordem, const QStringList& colunas);

} // namespace statements
