// The financial statements that the job "statements" prints, each of which can also be run alone.
#pragma once

#include "bench/job.h"
#include "statements/frame/parametros.h"
#include "statements/notes/nota_sigla.h"
#include "statements/previous_year/balanco_anterior.h"

#include <span>

namespace bench {

// What the statements of one run share: the parameters of 31 December for the entity, or consolidated for entity 0,
// with its signatures, the notes' markers, and the previous-year store that the financial balance runs, as its screen
// does, when no previous year is stored.
struct Balanco {
    explicit Balanco(const Run& run);

    statements::TDmNotaSigla notas;
    statements::Parametros parametros;
    // Runs, and counts its warnings, while the statements print.
    mutable statements::TDmBalancoAnterior apuracao;
};

struct Demonstrativo {
    const char* nome;
    // False when the statement ended without a result, having said why.
    bool (*imprime)(const Run& run, const Balanco& balanco);
};

// In the order of the court's annexes.
std::span<const Demonstrativo> Demonstrativos();

} // namespace bench
