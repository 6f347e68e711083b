// The financial statements that the job "statements" prints, each of which can also be run alone.
#pragma once

#include "bench/job.h"

#include <span>

namespace bench {

struct Demonstrativo {
    const char* nome;
    // False when the statement ended without a result, having said why.
    bool (*imprime)(const Run& run);
};

// In the order of the court's annexes.
std::span<const Demonstrativo> Demonstrativos();

} // namespace bench
