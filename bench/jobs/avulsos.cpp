// The stand-alone reports of the annexes screen's monthly list, each to a PDF, through the rows of its dispatch with
// what their dialogs would answer.
#include "annexes/avulsos/avulsos.h"

#include "bench/job.h"
#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/values/dates.h"

namespace bench {
namespace {

// Answers every dialog with the run's month and entity, as the user would fill them.
class DoRun : public annexes::Selecionador {
public:
    explicit DoRun(const Run& run) : run_(run) {}
    std::optional<annexes::Selecao> Seleciona(const QString&, const annexes::Contexto&) override {
        return annexes::Selecao{
            {"Mes", QString::number(run_.month)},
            {"Escopo", run_.entity == 0 ? "Consolidado" : "Entidade"},
            {"Empresa", QString::number(run_.entity)},
            {"Reservas", "S"},
            {"Data", FormatDate(QDate(run_.dm.Exercicio(), run_.month, 1).addMonths(1).addDays(-1))}};
    }

private:
    const Run& run_;
};

annexes::Escolhas EscolhasDoRun(const Run& run, int item) {
    annexes::Escolhas escolhas;
    escolhas.aba = annexes::Aba::Balancetes;
    escolhas.item = item;
    escolhas.escopo = run.entity == 0 ? annexes::Escopo::Consolidado : annexes::Escopo::Entidade;
    escolhas.empresa = QString::number(run.entity);
    escolhas.mes = run.month;
    escolhas.inicio = QDate(run.dm.Exercicio(), run.month, 1);
    escolhas.fim = escolhas.inicio.addMonths(1).addDays(-1);
    return escolhas;
}

void ImprimeItem(const Run& run, int item) {
    DoRun selecionador(run);
    annexes::Imprime(run.dm, EscolhasDoRun(run, item), selecionador);
}

} // namespace

Findings BalanceteFinanceiro(const Run& run) {
    ImprimeItem(run, 17);
    return {};
}

Findings AnaliseExecucao(const Run& run) {
    ImprimeItem(run, 13);
    return {};
}

// At the month's last day.
Findings Acompanhamento(const Run& run) {
    ImprimeItem(run, 18);
    return {};
}

// Both reports; the dispatch's question would choose one.
Findings MediaFicha(const Run& run) {
    const std::optional<annexes::Contexto> contexto = annexes::PreparaContexto(run.dm, EscolhasDoRun(run, 14));
    if (!contexto)
        throw Error("Não há contexto para o balancete analítico.");
    annexes::ImprimeMedia(run.dm, *contexto, annexes::MediaDaFicha::Receita);
    annexes::ImprimeMedia(run.dm, *contexto, annexes::MediaDaFicha::Despesa);
    return {};
}

} // namespace bench
