// RREO annex 8 of the bimester that holds the month, from 1 January, in the national layout: the bimester's earlier
// rows of that layout replaced, the typed amounts 0, stored and printed with the note and the errata.

#include "bench/job.h"
#include "bench/jobs/bimestre.h"
#include "core/dm.h"
#include "fiscal_reports/rreo8/anexo8.h"
#include "platform/base/error.h"

namespace bench {

Findings Rreo8(const Run& run) {
    const Bimestre bimestre = BimestreDoMes(run);
    fiscal_reports::rreo8::TDM_RREO_ANEXO8 modulo(run.dm, run.dm.Conexao(),
                                                  {.layout = "S",
                                                   .inicio = bimestre.inicio,
                                                   .fim = bimestre.fim,
                                                   .bimestre = bimestre.numero,
                                                   .apaga = true,
                                                   .divisor = 1,
                                                   .notaExplicativa = true,
                                                   .errata = true},
                                                  run.progress);
    if (!modulo.CALCULA_ANEXO8(true, false))
        throw Error("O anexo 8 do RREO não foi calculado.");
    return {};
}

} // namespace bench
