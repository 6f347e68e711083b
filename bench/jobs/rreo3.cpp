// RREO annex 3 of the month: the current net revenue of the twelve months up to it, in the national layout and in
// reais, its earlier rows replaced, stored and printed.

#include "bench/job.h"
#include "core/dm.h"
#include "fiscal_reports/rreo3/anexo3.h"
#include "platform/base/error.h"

namespace bench {

Findings Rreo3(const Run& run) {
    fiscal_reports::rreo3::TDM_RREO_ANEXO3 modulo(
        run.dm, run.dm.Conexao(), run.dm.ConexaoAnt(),
        {.mes = run.month, .layout = "S", .apaga = true, .divisor = 1, .notaExplicativa = true, .errata = true},
        run.progress);
    if (!modulo.CALCULA_ANEXO3(true, false))
        throw Error("O anexo 3 do RREO não foi calculado.");
    return {};
}

} // namespace bench
