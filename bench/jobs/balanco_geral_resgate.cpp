// The general balance from the documents already stored, as "Resgatar Anexos" makes it: the checks before a run, the
// rescue, the validation and the statuses it sets, and the annual XML, leaving the files of job bg. When the checks
// fail, only validacoes.txt with their blocks.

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

    Findings findings;
    if (!comandos.ValidarPreRequisitos(motor.chaves.Isolado() ? motor.chaves.entidadePadrao : QString(), run.output)) {
        if (motor.memoValidacoes.isEmpty())
            throw Error("Os dados da entidade estão incompletos.");
        Grava(run.output, "validacoes.txt", motor.memoValidacoes);
        // A block is a rule, its text and a rule.
        findings.errors = motor.memoValidacoes.size() / 3;
        return findings;
    }

    PainelGravado painel;
    comandos.Resgatar(painel, run.progress);
    Valida(comandos, painel, run.progress);
    findings = GravaLista(run.output, painel);
    Grava(run.output, "validacoes.txt", motor.memoValidacoes);
    Grava(run.output, "invalidos.txt", motor.xmlInvalido);
    if (!comandos.GravarXMLBG(run.output, painel, run.progress))
        throw Error("O XML do balanço geral não foi gerado.");
    return findings;
}

} // namespace bench
