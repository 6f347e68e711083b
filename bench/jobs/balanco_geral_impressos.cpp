// The prints of the general balance, as the screen's printing list offers them after "Gerar Anexos": the job `bg` of
// the same entity and month on the same engine, left out of the figures, then every listed annex (or those of
// --anexos) through the print dispatch, each print a PDF; a line answered with a message, or that prints nothing, is
// a warning.

#include "bench/job.h"
#include "bench/jobs/balanco_geral.h"
#include "core/dm.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "platform/base/error.h"

#include <QDir>
#include <QTemporaryDir>

namespace bench {

Findings BalancoGeralImpressos(const Run& run) {
    using namespace general_balance;
    MotorDoPedido pedido(run);
    MotorDoBalanco& motor = pedido.motor;
    {
        // Its files are not the prints'.
        const QTemporaryDir geracao;
        Run antes = run;
        antes.output = geracao.path();
        BalancoGeral(antes, pedido);
    }
    if (run.measureFromHere)
        run.measureFromHere();

    Findings findings;
    QStringList memo;
    Execucao execucao = motor.ExecucaoDaImpressao(run.progress, memo);
    const auto impressos = [&] { return QDir(run.output).entryList({"*.pdf"}, QDir::Files).size(); };
    for (const DefinicaoDoAnexo* anexo : motor.Lista()) {
        const qsizetype antes = impressos();
        // A print may answer with a message of its own (14b without annex 13's document) and print nothing.
        if (tela::ImprimeDaLista(execucao, tela::Telas(), NomeSimples(*anexo, motor.chaves.entidadePadrao)) ||
            impressos() == antes)
            ++findings.warnings;
    }
    return findings;
}

} // namespace bench
