#include "bench/jobs/escolhas.h"

#include "core/dm.h"

namespace bench {

annexes::Escolhas EscolhasDoMes(const Run& run, annexes::Aba aba) {
    annexes::Escolhas escolhas;
    escolhas.aba = aba;
    escolhas.escopo = run.entity == 0 ? annexes::Escopo::Consolidado : annexes::Escopo::Entidade;
    escolhas.empresa = QString::number(run.entity);
    escolhas.mes = run.month;
    escolhas.inicio = QDate(run.dm.Exercicio(), run.month, 1);
    escolhas.fim = escolhas.inicio.addMonths(1).addDays(-1);
    return escolhas;
}

} // namespace bench
