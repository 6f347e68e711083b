// The three SICOM deliveries, as "Gerar TXT" runs them but without the archive, and the monthly one with it.

#include "bench/job.h"
#include "platform/base/error.h"
#include "sicom/generation/geracao.h"
#include "sicom/generation/pre_requisitos.h"

namespace bench {
namespace {

Findings Deliver(const Run& run, sicom::TipoArq kind, bool packed = false) {
    const sicom::Pedido order{
        .tipo = kind, .entidade = run.entity, .mes = run.month, .caminho = run.output, .zipar = packed};
    sicom::TDmArqs_2020 generator(run.dm);
    sicom::Acompanhamento nobody;
    if (!sicom::ValidaPreRequisitos(run.dm, order) ||
        generator.Gera_arquivos(order, run.progress, nobody) == sicom::Desfecho::Impedida)
        throw Error("A geração foi impedida pela configuração dos livros.");
    return {generator.Log().ErrosGeral(), generator.Log().Advertencias()};
}

} // namespace

Findings SicomMensal(const Run& run) {
    return Deliver(run, sicom::TipoArq::Mensal);
}

Findings SicomMensalCompactado(const Run& run) {
    return Deliver(run, sicom::TipoArq::Mensal, true);
}

Findings SicomLoa(const Run& run) {
    return Deliver(run, sicom::TipoArq::LOA);
}

Findings SicomFolha(const Run& run) {
    return Deliver(run, sicom::TipoArq::Folha);
}

} // namespace bench
