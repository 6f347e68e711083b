// The public works that commitments point to, as the court identifies them.
#pragma once

#include "sicom/generation/campo.h"

#include <map>
#include <span>
#include <vector>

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

// Asked for with Remessa::Compartilhado. A work's number may be registered again in a later year, and each year's
// register is a work of its own to the court.
class Obras {
public:
    explicit Obras(Remessa& remessa);

    // Every year's work of the number, the earliest first. Empty when there is none.
    std::span<const Obra> DoNumero(std::optional<int> numero) const;
    // Those of its latest year alone.
    std::span<const Obra> DoUltimoAno(std::optional<int> numero) const;

private:
    std::map<int, std::vector<Obra>> porNumero_;
};

} // namespace sicom
