// The trial balance of a period in the court's chart: computed for the entity, or for all and then consolidated,
// and checked against the court's rules. The blocking findings are the errors.

#include "bench/jobs/balancete.h"

#include "bench/job.h"
#include "core/dm.h"
#include "platform/base/error.h"
#include "statements/trial_balance/calculo.h"
#include "statements/trial_balance/vista.h"

#include <QFile>
#include <QTextStream>

namespace bench {

Findings AchadosDoBalancete(const QStringList& relatorio) {
    const auto conta = [&](const char* marca) { return relatorio.filter(marca).size(); };
    // The others inform: the rules' blocks, the journal's checks against the accounting module (one block each) and
    // the identities of the whole journal's totals (one line each).
    qint64 avisos = 0;
    for (const char* marca :
         {"(INDICATIVO)", "ALERTA", "(ERRO:", "ERRO NO SALDO FINAL", "SOMATÓRIA DOS SALDOS INICIAIS DEVEM",
          "SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DEVEM", "SOMATÓRIA DOS SALDOS FINAIS DEVEM"})
        avisos += conta(marca);
    return {.errors = conta("(IMPEDITIVO)"), .warnings = avisos};
}

Findings Balancete(const Run& run) {
    using namespace statements;
    const bool consolidado = run.entity == 0;
    const PedidoDeBalancete pedido{.mes = run.month,
                                   .escopo = consolidado ? Escopo::Entidades : Escopo::Entidade,
                                   .entidade = run.entity,
                                   .comEncerramento = true};
    if (!CalculaBalancete(run.dm, run.progress, pedido))
        throw Error("O balancete não foi calculado.");
    if (consolidado && !CalculaBalancete(run.dm, run.progress,
                                         {.mes = run.month, .escopo = Escopo::Consolidado, .comEncerramento = true}))
        throw Error("O balancete consolidado não foi calculado.");

    QStringList relatorio;
    RegistroDeErros erros;
    Visualizar(
        run.dm, run.progress,
        {.entidade = run.entity, .mes = run.month, .escopo = consolidado ? Escopo::Consolidado : Escopo::Entidade},
        relatorio, erros);
    QFile arquivo(run.output + "/inconsistencias.txt");
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Text))
        QTextStream(&arquivo) << relatorio.join(u'\n');
    return AchadosDoBalancete(relatorio);
}

} // namespace bench
