// The public works that commitments point to, as the court identifies them.
#pragma once

#include "sicom/generation/campo.h"

#include <map>

namespace sicom {

class Remessa;

struct Obra {
    int sequencial = 0; // What contracts point to.
    int numero = 0;     // What commitments point to.
    QString ano;
    std::optional<QString> unidade; // Its court code; null when the work names no registered unit.

    // Unit 2, number 4, year 4.
    Campo Campos() const;
};

// Asked for with Remessa::Compartilhado.
class Obras {
public:
    explicit Obras(Remessa& remessa);

    // A number registered in several years stands for its latest. Null when there is no such work.
    const Obra* Busca(std::optional<int> numero) const;

private:
    std::map<int, Obra> porNumero_;
};

} // namespace sicom
