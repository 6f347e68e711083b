// The national RREO annex 12 of the bimester that holds the month, from 1 January: that bimester's layout-"S" rows
// replaced, with no previous year and the five control values 0, stored and printed with the note and the errata.

#include "bench/job.h"
#include "bench/jobs/bimestre.h"
#include "core/dm.h"
#include "fiscal_reports/rreo12/anexo12.h"
#include "platform/base/error.h"

namespace bench {

Findings Rreo12(const Run& run) {
    const Bimestre bimestre = BimestreDoMes(run);
    fiscal_reports::rreo12::TDM_RREO_ANEXO12 modulo(run.dm, run.dm.Conexao(),
                                                    {.layoutStn = "S",
                                                     .inicio = bimestre.inicio,
                                                     .fim = bimestre.fim,
                                                     .bimestre = bimestre.numero,
                                                     .apaga = true,
                                                     .divisor = 1,
                                                     .notaExplicativa = true,
                                                     .errata = true},
                                                    run.progress);
    if (!modulo.CALCULA_ANEXO12(true, false))
        throw Error("O anexo 12 do RREO não foi calculado.");
    return {};
}

} // namespace bench
