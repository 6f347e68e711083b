// The lines of a statement as data. An older year's layout is the current catalogue with a few patches.
#pragma once

#include "statements/catalogue/formula.h"

#include <algorithm>
#include <stdexcept>
#include <variant>
#include <vector>

namespace statements {

// A line with no value of its own.
struct Titulo {};

// Where a line's values come from: nowhere, other lines, or the books through a `Medida`, such as a predicate.
template <typename Medida>
using Regra = std::variant<Titulo, Formula, Medida>;

// A `Linha` has an `ordem`, a `nome` and a `regra`. Lines stand by rising `ordem`.
template <typename Linha>
class Catalogo {
public:
    Catalogo(std::initializer_list<Linha> linhas) { Poe(linhas); }

    Linha& operator[](int ordem) {
        const auto linha = std::ranges::find(linhas_, ordem, &Linha::ordem);
        if (linha == linhas_.end())
            throw std::out_of_range("The catalogue has no line " + std::to_string(ordem));
        return *linha;
    }

    // Adds these lines, each in place of the one of the same order if there is one.
    void Poe(std::initializer_list<Linha> linhas) {
        for (const Linha& linha : linhas) {
            Retira({linha.ordem});
            linhas_.insert(std::ranges::lower_bound(linhas_, linha.ordem, {}, &Linha::ordem), linha);
        }
    }

    void Renomeia(std::initializer_list<std::pair<int, const char*>> nomes) {
        for (const auto& [ordem, nome] : nomes)
            (*this)[ordem].nome = nome;
    }

    void Retira(std::initializer_list<int> ordens) {
        std::erase_if(linhas_, [&](const Linha& linha) { return std::ranges::count(ordens, linha.ordem) > 0; });
    }

    int Tamanho() const { return static_cast<int>(linhas_.size()); }
    auto begin() const { return linhas_.begin(); }
    auto end() const { return linhas_.end(); }

private:
    std::vector<Linha> linhas_;
};

} // namespace statements
