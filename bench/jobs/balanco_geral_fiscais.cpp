// Annexes 32 and 38 of the general balance, written from the personnel-expense and education tables (their builders
// running when the rows are missing), then the court's 32 rules of annex 38, whose findings are the job's errors and
// go to regras_38.txt.

#include "bench/jobs/balanco_geral.h"
#include "general_balance/anexos/anexo_38.h"
#include "general_balance/execucao.h"

namespace bench {

Findings BalancoGeralFiscais(const Run& run) {
    Run pedido = run;
    pedido.anexos = "32,38";
    MotorDoPedido motor(pedido);
    Findings findings = BalancoGeral(pedido, motor);

    QStringList achados;
    general_balance::Execucao execucao(run.dm, run.progress, motor.motor.chaves, achados);
    general_balance::BG_XML_38_Validar(execucao, "BG_XML_38_" + motor.motor.chaves.entidadePadrao + ".XML");
    findings.errors += achados.count(general_balance::LinhaDeSeparacao()) / 2;
    Grava(run.output, "regras_38.txt", achados);
    return findings;
}

} // namespace bench
