// The XML deliveries: the budget's annual and per-unit files, and the revenue audit of the bimester that holds the
// month.
#include "bench/job.h"
#include "op_fr/gerador_fr.h"
#include "op_fr/gerador_op.h"

namespace bench {

Findings OrcamentoPrograma(const Run& run) {
    op_fr::Acompanhamento ninguem;
    op_fr::GeradorOP gerador(run.dm);
    gerador.ValidaCodigoLocalTCE();
    gerador.GeraArquivos(run.output, ninguem);
    return {.errors = std::ssize(gerador.Erros())};
}

Findings FiscalizacaoReceita(const Run& run) {
    op_fr::Acompanhamento ninguem;
    op_fr::GeradorFR(run.dm).GeraArquivo(run.output, (run.month + 1) / 2, ninguem);
    return {};
}

} // namespace bench
