// The national RREO annex 12 of the bimester that holds the month, from 1 January: that bimester's layout-"S" rows
// replaced, with no previous year and the five control values 0, stored and printed with the note and the errata.

#include "bench/job.h"
#include "core/dm.h"
#include "core/util/months.h"
#include "fiscal_reports/rreo12/anexo12.h"
#include "platform/base/error.h"

namespace bench {

Findings Rreo12(const Run& run) {
    const int ano = run.dm.Exercicio();
    const int bimestre = (run.month + 1) / 2;
    const int ultimoMes = 2 * bimestre;
    fiscal_reports::rreo12::TDM_RREO_ANEXO12 modulo(run.dm, run.dm.Conexao(),
                                                    {.layoutStn = "S",
                                                     .inicio = QDate(ano, 1, 1),
                                                     .fim = QDate(ano, ultimoMes, UltimoDiaMes(ultimoMes, ano)),
                                                     .bimestre = bimestre,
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
