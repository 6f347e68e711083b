// The financial statements of one entity at 31 December, each printed to a PDF, as the general balance's screen
// computes them: the financial balance first offers to compute the closed year's figures when none are stored. A
// statement that ends without a result does not keep the others from running; the job then fails, naming them.

#include "bench/jobs/statements.h"

#include "general_balance/dados.h"
#include "platform/base/error.h"
#include "statements/balance_sheet/balanco_patrimonial.h"
#include "statements/balance_sheet/destinacao_recursos.h"
#include "statements/budget_balance/balanco_orcamentario.h"
#include "statements/cash_flow/fluxo_caixa.h"
#include "statements/financial_balance/balanco_financeiro.h"
#include "statements/financial_balance/balanco_por_fonte.h"
#include "statements/floating_debt/divida_flutuante.h"
#include "statements/net_assets/variacoes_patrimoniais.h"

namespace bench {
namespace {

using namespace statements;

// Some statements may end without a result, having said why.
template <typename Modulo, typename... Opcoes>
bool CarregaEImprime(const Run& run, const Balanco& balanco, const Opcoes&... opcoes) {
    const Modulo demonstrativo(Ambiente{run.dm, run.progress, &balanco.notas}, balanco.parametros, opcoes...);
    const std::optional quadros = demonstrativo.Carregar();
    if (quadros)
        demonstrativo.Imprimir(*quadros);
    return quadros.has_value();
}

// The store's rows of the statement that were kept without the closed year's books are told, or computed again once
// the books are back, before it prints them.
template <typename Modulo>
bool ConfereECarrega(const Run& run, const Balanco& balanco, const QString& guardados) {
    balanco.apuracao.ConfereSemAnoFechado(guardados, run.dm.Exercicio() - 1, Entidades::Uma(run.entity));
    return CarregaEImprime<Modulo>(run, balanco);
}

bool BalancoFinanceiro(const Run& run, const Balanco& balanco) {
    const TdmPCASPBalFin financeiro(Ambiente{run.dm, run.progress, &balanco.notas}, balanco.parametros);
    financeiro.Imprimir(financeiro.Carregar(balanco.apuracao));
    return true;
}

} // namespace

Balanco::Balanco(const Run& run)
    : notas(run.dm.Conexao()),
      parametros{.mes = "Dezembro",
                 .data = QDate(run.dm.Exercicio(), 12, 31),
                 .tipoBalanco = run.entity == 0 ? TipoBalanco::Consolidado : TipoBalanco::Isolado,
                 .empresa = run.entity == 0 ? QString() : QString::number(run.entity),
                 .descTipoBalanco = run.entity == 0 ? "CONSOLIDADO" : "ISOLADO",
                 .assinaturas = LeAssinaturas(run.dm, run.entity).value_or(Assinaturas())},
      apuracao(run.dm, run.progress) {
    apuracao.descTipoBalanco = parametros.descTipoBalanco;
}

std::span<const Demonstrativo> Demonstrativos() {
    static constexpr Demonstrativo kDemonstrativos[] = {
        {"balanco-orcamentario",
         [](const Run& run, const Balanco& balanco) {
             return CarregaEImprime<TdmPCASPBalOrc>(run, balanco, OpcoesDoBalancoOrcamentario{.imprimeIntra = true});
         }},
        {"balanco-financeiro", BalancoFinanceiro},
        {"balanco-por-fonte",
         [](const Run& run, const Balanco& balanco) {
             return ConfereECarrega<TdmPCASPBalFinanceiro13B>(run, balanco, kAnexo13B);
         }},
        {"balanco-patrimonial", CarregaEImprime<TdmPCASPBalPatr>},
        {"destinacao-de-recursos", CarregaEImprime<TdmPCASPBalPatrAnexo>},
        {"variacoes-patrimoniais",
         [](const Run& run, const Balanco& balanco) {
             return ConfereECarrega<TdmPCASPVarPatr>(run, balanco, kAnexo15);
         }},
        {"divida-flutuante",
         [](const Run& run, const Balanco& balanco) {
             return CarregaEImprime<TdmPCASPBALFLUT17N>(run, balanco, OpcoesDaDividaFlutuante{.detalhaCredores = true});
         }},
        {"fluxo-de-caixa",
         [](const Run& run, const Balanco& balanco) {
             return ConfereECarrega<TdmPCASPFluxoCaixa>(run, balanco, kAnexo18);
         }},
    };
    return kDemonstrativos;
}

Findings Statements(const Run& run) {
    // The general balance refuses an entity that is not registered, rather than printing its statements at zero.
    if (run.entity != 0 && !general_balance::GetDadosEmpresa(run.dm, QString::number(run.entity)))
        throw Error("A entidade não existe.");
    const Balanco balanco(run);
    QStringList semResultado;
    for (const auto& [nome, imprime] : Demonstrativos()) {
        if (!imprime(run, balanco))
            semResultado.append(nome);
    }
    if (!semResultado.isEmpty())
        throw Error("Não foram calculados os demonstrativos: " + semResultado.join(", ") + '.');
    return {.warnings = balanco.apuracao.Avisos()};
}

} // namespace bench
