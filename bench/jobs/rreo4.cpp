// RREO annex 4 of the bimester that holds the month, from 1 January: its earlier computed rows replaced, both plans
// stored and printed with the note and the errata.

#include "bench/job.h"
#include "bench/jobs/bimestre.h"
#include "core/dm.h"
#include "fiscal_reports/rreo4/anexo4.h"
#include "platform/base/error.h"

namespace bench {

Findings Rreo4(const Run& run) {
    const Bimestre bimestre = BimestreDoMes(run);
    fiscal_reports::rreo4::TDM_RREO_ANEXO4 modulo(run.dm, run.dm.Conexao(), run.dm.ConexaoAnt(),
                                                  {.inicio = bimestre.inicio,
                                                   .fim = bimestre.fim,
                                                   .bimestre = bimestre.numero,
                                                   .apaga = true,
                                                   .divisor = 1,
                                                   .notaExplicativa = true,
                                                   .errata = true},
                                                  run.progress);
    if (!modulo.CALCULA_ANEXO4(true, false))
        throw Error("O anexo 4 do RREO não foi calculado.");
    return {};
}

} // namespace bench
