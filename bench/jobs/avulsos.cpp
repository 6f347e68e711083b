// The stand-alone reports of the annexes screen's monthly list, each to a PDF, through the rows of its dispatch with
// what their dialogs would answer.
#include "annexes/despacho.h"
#include "bench/job.h"
#include "core/dm.h"

namespace bench {
namespace {

// Answers every dialog with the run's month and entity, as the user would fill them.
class DoRun : public annexes::Selecionador {
public:
    explicit DoRun(const Run& run) : run_(run) {}
    std::optional<annexes::Selecao> Seleciona(const QString&, const annexes::Contexto&) override {
        return annexes::Selecao{{"Mes", QString::number(run_.month)},
                                {"Escopo", run_.entity == 0 ? "Consolidado" : "Entidade"},
                                {"Empresa", QString::number(run_.entity)},
                                {"Reservas", "S"}};
    }

private:
    const Run& run_;
};

void ImprimeItem(const Run& run, int item) {
    annexes::Escolhas escolhas;
    escolhas.aba = annexes::Aba::Balancetes;
    escolhas.item = item;
    escolhas.escopo = run.entity == 0 ? annexes::Escopo::Consolidado : annexes::Escopo::Entidade;
    escolhas.empresa = QString::number(run.entity);
    escolhas.mes = run.month;
    escolhas.inicio = QDate(run.dm.Exercicio(), run.month, 1);
    escolhas.fim = escolhas.inicio.addMonths(1).addDays(-1);
    DoRun selecionador(run);
    annexes::Imprime(run.dm, escolhas, selecionador);
}

} // namespace

Findings BalanceteFinanceiro(const Run& run) {
    ImprimeItem(run, 17);
    return {};
}

} // namespace bench
