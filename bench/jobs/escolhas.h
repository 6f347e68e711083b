// What the annexes screen's jobs choose as the user would: the tab, the run's entity (0: consolidated) and the run's
// month as the period.
#pragma once

#include "annexes/contexto.h"
#include "bench/job.h"

namespace bench {

annexes::Escolhas EscolhasDoMes(const Run& run, annexes::Aba aba);

} // namespace bench
