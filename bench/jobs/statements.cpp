// The financial statements of one entity at 31 December, each printed to a PDF.

#include "bench/job.h"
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

// Some statements may end without a result, having said why.
void CarregaEImprime(const auto& demonstrativo) {
    const std::optional quadros = demonstrativo.Carregar();
    if (!quadros)
        throw Error("O demonstrativo não foi calculado.");
    demonstrativo.Imprimir(*quadros);
}

} // namespace

Findings Statements(const Run& run) {
    using namespace statements;
    const TDmNotaSigla notaSigla(run.dm.Conexao());
    const Ambiente ambiente{run.dm, run.progress, &notaSigla};
    const bool consolidado = run.entity == 0;
    const Parametros parametros{.mes = "Dezembro",
                                .data = QDate(run.dm.Exercicio(), 12, 31),
                                .tipoBalanco = consolidado ? TipoBalanco::Consolidado : TipoBalanco::Isolado,
                                .empresa = consolidado ? QString() : QString::number(run.entity),
                                .descTipoBalanco = consolidado ? "CONSOLIDADO" : "ISOLADO",
                                .assinaturas = LeAssinaturas(run.dm, run.entity).value_or(Assinaturas())};

    CarregaEImprime(TdmPCASPBalOrc(ambiente, parametros, {.imprimeIntra = true}));
    const TdmPCASPBalFin financeiro(ambiente, parametros);
    financeiro.Imprimir(financeiro.Apura());
    CarregaEImprime(TdmPCASPBalFinanceiro13B(ambiente, parametros));
    CarregaEImprime(TdmPCASPBalPatr(ambiente, parametros));
    CarregaEImprime(TdmPCASPBalPatrAnexo(ambiente, parametros));
    CarregaEImprime(TdmPCASPVarPatr(ambiente, parametros));
    CarregaEImprime(TdmPCASPBALFLUT17N(ambiente, parametros, {.detalhaCredores = true}));
    CarregaEImprime(TdmPCASPFluxoCaixa(ambiente, parametros));
    return {};
}

} // namespace bench
