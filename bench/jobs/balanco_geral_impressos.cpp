// The prints of the general balance, as the screen's printing list offers them: every listed annex (or those of
// --anexos) through the print dispatch, each print a PDF; a line answered with a message is a warning.

#include "bench/job.h"
#include "bench/jobs/balanco_geral.h"
#include "core/dm.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "platform/base/error.h"

namespace bench {

Findings BalancoGeralImpressos(const Run& run) {
    using namespace general_balance;
    MotorDoPedido pedido(run);
    MotorDoBalanco& motor = pedido.motor;

    Findings findings;
    QStringList memo;
    Execucao execucao(run.dm, run.progress, motor.chaves, memo);
    for (const DefinicaoDoAnexo* anexo : motor.Lista())
        if (tela::ImprimeDaLista(execucao, tela::Telas(), NomeSimples(*anexo, motor.chaves.entidadePadrao)))
            ++findings.warnings;
    return findings;
}

} // namespace bench
