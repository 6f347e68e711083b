// For files whose records nest: a record and the ones of higher types that follow it, until the next of its own.
#pragma once

#include "tests/sicom/entrega.h"

namespace test {

// Each record of type `pai` holds at `colunaPai` the sum of what its records of type `filho` hold at `colunaFilho`.
// Gives the number of parents, so that a test can see that it checked something.
inline int ConfereSomas(const std::vector<Registro>& registros, int pai, int colunaPai, int filho, int colunaFilho,
                        int larguraFilho = 13) {
    int pais = 0;
    for (std::size_t i = 0; i < registros.size(); ++i) {
        if (registros[i].Tipo() != pai)
            continue;
        ++pais;
        Currency soma;
        for (std::size_t j = i + 1; j < registros.size() && registros[j].Tipo() > pai && registros[j].Tipo() < pai + 10;
             ++j) {
            if (registros[j].Tipo() == filho)
                soma += registros[j].Valor(colunaFilho, larguraFilho);
        }
        EXPECT_EQ(registros[i].Valor(colunaPai), soma) << qPrintable(registros[i].linha);
    }
    return pais;
}

} // namespace test
