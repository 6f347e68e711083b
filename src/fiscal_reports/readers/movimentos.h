// A revenue sheet's forecast changes or collections, summed by the sheet and the sheet that a deduction reduces, for
// the fiscal reports that count a deduction with the revenue that it reduces.
#pragma once

#include "fiscal_reports/readers/livros.h"

namespace fiscal_reports {

using Movimentos = std::map<std::pair<int, std::optional<int>>, Currency>;

inline Movimentos PorFicha(const std::vector<MovimentoDeReceita>& movimentos) {
    Movimentos porFicha;
    for (const MovimentoDeReceita& movimento : movimentos)
        porFicha[{movimento.ficha, movimento.deduzida}] += movimento.valor;
    return porFicha;
}

// All of the sheet's, whatever they reduce.
inline Currency DaFicha(const Movimentos& movimentos, int ficha) {
    Currency total;
    for (auto it = movimentos.lower_bound({ficha, std::nullopt}); it != movimentos.end() && it->first.first == ficha;
         ++it)
        total += it->second;
    return total;
}

// The deduction sheet's on the sheet that it reduces.
inline Currency DoPar(const Movimentos& movimentos, int ficha, int deduzida) {
    const auto it = movimentos.find({ficha, deduzida});
    return it == movimentos.end() ? Currency() : it->second;
}

} // namespace fiscal_reports
