#include "bench/job.h"

namespace bench {

JobFunction Scan;
JobFunction Fetch, FetchBare;
JobFunction Listing, ListingBare;
JobFunction SicomMensal, SicomMensalCompactado, SicomLoa, SicomFolha, Renumerar;
JobFunction OrcamentoPrograma, FiscalizacaoReceita, ImpressosOpFr;
JobFunction Statements;
JobFunction Balancete;
JobFunction AnoAnterior;
JobFunction BalancoGeral;
JobFunction BalancoGeralResgate, BalancoGeralImpressos, BalancoGeralFiscais;
JobFunction AtualizaFontes;
JobFunction AnexosMensais, Previdencia;
JobFunction Verificacoes;
JobFunction Rreo4;
JobFunction BalanceteFinanceiro, MediaFicha, Acompanhamento, AnaliseExecucao, Res88;
JobFunction Rreo3;
JobFunction Rgf1;
JobFunction Subanexos, MensaisIaVII;
JobFunction Rreo12;
JobFunction Rreo8;

std::span<const Job> Jobs() {
    // clang-format off
    static constexpr Job kJobs[] = {
        {"scan", Scan},
        {"fetch", Fetch},
        {"fetch-bare", FetchBare},
        {"report", Listing},
        {"report-bare", ListingBare},
        {"sicom-mensal", SicomMensal},
        {"sicom-mensal-zip", SicomMensalCompactado},
        {"sicom-loa", SicomLoa},
        {"sicom-folha", SicomFolha},
        {"renumerar", Renumerar},
        {"op", OrcamentoPrograma},
        {"fr", FiscalizacaoReceita},
        {"op-prints", ImpressosOpFr},
        {"statements", Statements},
        {"balancete", Balancete},
        {"ano-anterior", AnoAnterior},
        {"bg", BalancoGeral},
        {"fontes", AtualizaFontes},
        {"anexos-mensais", AnexosMensais},
        {"previdencia", Previdencia},
        {"verificacoes", Verificacoes},
        {"rreo4", Rreo4},
        {"bg-resgate", BalancoGeralResgate},
        {"bg-prints", BalancoGeralImpressos},
        {"bg-fiscais", BalancoGeralFiscais},
        {"balancete-financeiro", BalanceteFinanceiro},
        {"media-ficha", MediaFicha},
        {"acompanhamento", Acompanhamento},
        {"analise-execucao", AnaliseExecucao},
        {"res88", Res88},
        {"rreo3", Rreo3},
        {"rgf1", Rgf1},
        {"subanexos", Subanexos},
        {"mensais-i-vii", MensaisIaVII},
        {"rreo12", Rreo12},
        {"rreo8", Rreo8},
    };
    // clang-format on
    return kJobs;
}

} // namespace bench
