// The financial statements that the job "statements" prints, each of which can also be run alone.
#pragma once

#include "bench/job.h"
#include "statements/frame/parametros.h"
#include "statements/notes/nota_sigla.h"

#include <span>

namespace bench {

// What the statements of one run share: the parameters of 31 December for the entity, or consolidated for entity 0,
// with its signatures, and the notes' markers.
struct Balanco {
    explicit Balanco(const Run& run);

    statements::TDmNotaSigla notas;
    statements::Parametros parametros;
};

struct Demonstrativo {
    const char* nome;
    // False when the statement ended without a result, having said why.
    bool (*imprime)(const Run& run, const Balanco& balanco);
};

// In the order of the court's annexes.
std::span<const Demonstrativo> Demonstrativos();

} // namespace bench
