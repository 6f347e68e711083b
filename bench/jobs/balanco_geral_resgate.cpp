// The general balance from the documents already stored, as "Resgatar Anexos" makes it: the checks before a run, the
// rescue, the validation and the statuses it sets, and the annual XML, leaving the files of job bg. Its errors are
// the annexes that the screen's message at the end of the rescue names missing or wrong. When the checks fail, the
// job fails, leaving only validacoes.txt with their blocks.

#include "bench/job.h"
#include "bench/jobs/balanco_geral.h"
#include "core/dm.h"
#include "general_balance/comandos.h"
#include "platform/base/error.h"

namespace bench {

Findings BalancoGeralResgate(const Run& run) {
    using namespace general_balance;
    MotorDoPedido pedido(run);
    MotorDoBalanco& motor = pedido.motor;
    ComandosDoBalanco comandos(run.dm, motor);

    ConfereAntesDaRodada(run, comandos, motor);
    PainelGravado painel;
    comandos.Resgatar(painel, run.progress);
    Valida(comandos, painel, run.progress);
    Findings findings = GravaLista(run.output, painel);
    findings.errors = comandos.Resumo(painel.linhas).Erros();
    Grava(run.output, "validacoes.txt", motor.memoValidacoes);
    Grava(run.output, "invalidos.txt", motor.xmlInvalido);
    if (!comandos.GravarXMLBG(run.output, painel, run.progress))
        throw Error("O XML do balanço geral não foi gerado.");
    return findings;
}

} // namespace bench
