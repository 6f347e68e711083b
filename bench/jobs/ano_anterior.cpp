// The previous-year store for the financial balance, over every entity, deleting the stored rows first.

#include "bench/job.h"
#include "statements/previous_year/balanco_anterior.h"

namespace bench {

Findings AnoAnterior(const Run& run) {
    using namespace statements;
    TDmBalancoAnterior(run.dm, run.progress)
        .CalcularDados({.balanco = kAnexo13, .exercicioAnterior = run.dm.Exercicio() - 1}, true);
    return {};
}

} // namespace bench
