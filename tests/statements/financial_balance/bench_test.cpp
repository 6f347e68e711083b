// The financial balance of sicom-bench statements beside the general balance's print of the same statement, each on
// fresh demo books, where no closed year is stored yet: both offer to compute it, and print the same figures.

#include "bench/jobs/statements.h"
#include "general_balance/anexos/demonstrativos.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "tests/support/bench_child.h"
#include "tests/support/pages.h"
#include "tests/support/suite.h"

namespace {

constexpr auto kPergunta = "Deseja importar o fechamento do exercício anterior ?";

// The TOTAL line of both sides: the open year and the closed year of each.
std::vector<Currency> Totais(const report::Document& financeiro) {
    return test::AmountsWith(financeiro, "TOTAL");
}

TEST(DemonstrativosDoBench, OBalancoFinanceiroTrazOExercicioAnteriorComoOBalancoGeral) {
    test::Suite doBench(test::Books::Small);
    doBench.messages.WillAnswer(kPergunta, true);
    const bench::Run run{doBench.Dm(), doBench.messages, doBench.progress, 0, 12, doBench.Output()};
    const bench::Balanco balanco(run);
    const auto financeiro = std::ranges::find(bench::Demonstrativos(), std::string_view("balanco-financeiro"),
                                              [](const bench::Demonstrativo& d) { return std::string_view(d.nome); });
    ASSERT_NE(financeiro, bench::Demonstrativos().end());
    ASSERT_TRUE(financeiro->imprime(run, balanco));
    const std::vector<Currency> doJob = Totais(doBench.printed.Last());

    test::Suite daTela(test::Books::Small);
    daTela.messages.WillAnswer(kPergunta, true);
    const general_balance::ChavesDoBalanco chaves = *general_balance::ChavesDaEntidade(daTela.Dm(), std::nullopt);
    QStringList memo;
    general_balance::Execucao execucao(daTela.Dm(), daTela.progress, chaves, memo);
    general_balance::ImprimirXML12(execucao);
    ASSERT_FALSE(daTela.printed.documents.empty());
    const std::vector<Currency> doBalancoGeral = Totais(daTela.printed.documents.front());

    // Ingressos and dispêndios, each with the open and the closed year.
    ASSERT_EQ(doJob.size(), 4u);
    EXPECT_TRUE(doJob[1].IsPositive());
    EXPECT_EQ(doJob[1], doJob[3]);
    EXPECT_EQ(doJob, doBalancoGeral);
}

// An entity that is not registered has no statements: the job fails, as the general balance refuses it, rather than
// printing every statement at zero. The prefecture's prints.
TEST(DemonstrativosDoBench, UmaEntidadeQueNaoExisteFalhaOTrabalho) {
    test::Suite suite(test::Books::Small);
    // The demo's entities are numbered from 1 up, a handful of them.
    const test::FimDoBench fim = test::RodaNoBench(suite, {"statements", "--entity", "99"});
    EXPECT_NE(fim.codigo, 0);
    EXPECT_TRUE(fim.saida.contains("A entidade não existe.")) << fim.saida.toStdString();
    EXPECT_TRUE(fim.json.isEmpty()) << fim.json.toStdString();

    const test::FimDoBench daPrefeitura = test::RodaNoBench(suite, {"statements", "--entity", "1"});
    EXPECT_EQ(daPrefeitura.codigo, 0) << daPrefeitura.saida.toStdString();
}

} // namespace
