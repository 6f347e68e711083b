// The update of the source-of-funds tables on the books' own state and exercise. The run's error text, when there is
// one, goes to the error stream.

#include "bench/job.h"
#include "core/dm.h"
#include "verification/fontes/atualiza_fontes.h"

#include <cstdio>

namespace bench {

Findings AtualizaFontes(const Run& run) {
    using namespace verification::fontes;
    const QString erros = verification::fontes::AtualizaFontes(ContextoDoCliente(run.dm.Conexao(), run.messages));
    if (erros.isEmpty())
        return {};
    std::fprintf(stderr, "%s\n", erros.toUtf8().constData());
    return {.errors = 1};
}

} // namespace bench
