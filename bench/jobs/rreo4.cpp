// RREO annex 4 of the bimester that holds the month, from 1 January: its earlier computed rows replaced, both plans
// stored and printed with the note and the errata.

#include "bench/job.h"
#include "core/dm.h"
#include "core/util/months.h"
#include "fiscal_reports/rreo4/anexo4.h"
#include "platform/base/error.h"

namespace bench {

Findings Rreo4(const Run& run) {
    const int ano = run.dm.Exercicio();
    const int bimestre = (run.month + 1) / 2;
    const int ultimoMes = 2 * bimestre;
    fiscal_reports::rreo4::TDM_RREO_ANEXO4 modulo(run.dm, run.dm.Conexao(), run.dm.ConexaoAnt(),
                                                  {.inicio = QDate(ano, 1, 1),
                                                   .fim = QDate(ano, ultimoMes, UltimoDiaMes(ultimoMes, ano)),
                                                   .bimestre = bimestre,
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
