// RREO annex 8 of the bimester that holds the month, from 1 January, in the national layout: the bimester's earlier
// rows of that layout replaced, the typed amounts 0, stored and printed with the note and the errata.

#include "bench/job.h"
#include "core/dm.h"
#include "core/util/months.h"
#include "fiscal_reports/rreo8/anexo8.h"
#include "platform/base/error.h"

namespace bench {

Findings Rreo8(const Run& run) {
    const int ano = run.dm.Exercicio();
    const int bimestre = (run.month + 1) / 2;
    const int ultimoMes = 2 * bimestre;
    fiscal_reports::rreo8::TDM_RREO_ANEXO8 modulo(run.dm, run.dm.Conexao(),
                                                  {.layout = "S",
                                                   .inicio = QDate(ano, 1, 1),
                                                   .fim = QDate(ano, ultimoMes, UltimoDiaMes(ultimoMes, ano)),
                                                   .bimestre = bimestre,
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
