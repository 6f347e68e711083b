// The printed annexes of both deliveries: every annual one, the two of each management unit, and the revenue audit of
// the bimester that holds the month, each to a PDF of its own.
#include "bench/job.h"
#include "core/dm.h"
#include "op_fr/anexos/catalogo.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/orcamento/orcamento.h"

namespace bench {

Findings ImpressosOpFr(const Run& run) {
    for (const op_fr::AnexoDoCatalogo& anexo : op_fr::AnexosConsolidados())
        op_fr::ImprimeAnexoOP(run.dm, anexo.numero);
    for (const op_fr::UnidadeGestora& unidade : op_fr::CarregaUnidades(run.dm.Conexao())) {
        for (const op_fr::AnexoDoCatalogo& anexo : op_fr::AnexosDaUnidade())
            op_fr::ImprimeAnexoOP(run.dm, anexo.numero, unidade.empresa);
    }
    op_fr::ImprimeAnexoFR(run.dm, (run.month + 1) / 2);
    return {};
}

} // namespace bench
