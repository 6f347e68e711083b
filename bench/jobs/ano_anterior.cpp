// The previous-year store for the financial balance, over every entity, deleting the stored rows first. A closed
// year's database that it does not find is a warning: the rows then stay at zero.

#include "bench/job.h"
#include "statements/previous_year/balanco_anterior.h"

namespace bench {

Findings AnoAnterior(const Run& run) {
    using namespace statements;
    TDmBalancoAnterior store(run.dm, run.progress);
    store.CalcularDados({.balanco = kAnexo13, .exercicioAnterior = run.dm.Exercicio() - 1}, true);
    return {.warnings = store.Avisos()};
}

} // namespace bench
