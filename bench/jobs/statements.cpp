// The financial statements of one entity at 31 December, each printed to a PDF. A statement that ends without a
// result does not keep the others from running; the job then fails, naming them.

#include "bench/jobs/statements.h"

#include "platform/base/error.h"
#include "statements/balance_sheet/balanco_patrimonial.h"
#include "statements/balance_sheet/destinacao_recursos.h"
#include "statements/budget_balance/balanco_orcamentario.h"
#include "statements/cash_flow/fluxo_caixa.h"
#include "statements/financial_balance/balanco_financeiro.h"
#include "statements/financial_balance/balanco_por_fonte.h"
#include "statements/floating_debt/divida_flutuante.h"
#include "statements/net_assets/variacoes_patrimoniais.h"
#include "statements/notes/nota_sigla.h"

namespace bench {
namespace {

using namespace statements;

Parametros ParametrosDe(const Run& run) {
    const bool consolidado = run.entity == 0;
    return {.mes = "Dezembro",
            .data = QDate(run.dm.Exercicio(), 12, 31),
            .tipoBalanco = consolidado ? TipoBalanco::Consolidado : TipoBalanco::Isolado,
            .empresa = consolidado ? QString() : QString::number(run.entity),
            .descTipoBalanco = consolidado ? "CONSOLIDADO" : "ISOLADO",
            .assinaturas = LeAssinaturas(run.dm, run.entity).value_or(Assinaturas())};
}

// Some statements may end without a result, having said why.
template <typename Modulo, typename... Opcoes>
bool CarregaEImprime(const Run& run, const Opcoes&... opcoes) {
    const TDmNotaSigla notaSigla(run.dm.Conexao());
    const Modulo demonstrativo(Ambiente{run.dm, run.progress, &notaSigla}, ParametrosDe(run), opcoes...);
    const std::optional quadros = demonstrativo.Carregar();
    if (quadros)
        demonstrativo.Imprimir(*quadros);
    return quadros.has_value();
}

bool BalancoFinanceiro(const Run& run) {
    const TDmNotaSigla notaSigla(run.dm.Conexao());
    const TdmPCASPBalFin financeiro(Ambiente{run.dm, run.progress, &notaSigla}, ParametrosDe(run));
    financeiro.Imprimir(financeiro.Apura());
    return true;
}

} // namespace

std::span<const Demonstrativo> Demonstrativos() {
    static constexpr Demonstrativo kDemonstrativos[] = {
        {"balanco-orcamentario",
         [](const Run& run) {
             return CarregaEImprime<TdmPCASPBalOrc>(run, OpcoesDoBalancoOrcamentario{.imprimeIntra = true});
         }},
        {"balanco-financeiro", BalancoFinanceiro},
        {"balanco-por-fonte", CarregaEImprime<TdmPCASPBalFinanceiro13B>},
        {"balanco-patrimonial", CarregaEImprime<TdmPCASPBalPatr>},
        {"destinacao-de-recursos", CarregaEImprime<TdmPCASPBalPatrAnexo>},
        {"variacoes-patrimoniais", CarregaEImprime<TdmPCASPVarPatr>},
        {"divida-flutuante",
         [](const Run& run) {
             return CarregaEImprime<TdmPCASPBALFLUT17N>(run, OpcoesDaDividaFlutuante{.detalhaCredores = true});
         }},
        {"fluxo-de-caixa", CarregaEImprime<TdmPCASPFluxoCaixa>},
    };
    return kDemonstrativos;
}

Findings Statements(const Run& run) {
    QStringList semResultado;
    for (const auto& [nome, imprime] : Demonstrativos()) {
        if (!imprime(run))
            semResultado.append(nome);
    }
    if (!semResultado.isEmpty())
        throw Error("Não foram calculados os demonstrativos: " + semResultado.join(", ") + '.');
    return {};
}

} // namespace bench
