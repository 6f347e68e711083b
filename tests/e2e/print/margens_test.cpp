// The margins of every layout of the program, as each print is drawn: most keep the default 10 mm, some are narrow.
#include "core/print/relatorio.h"
#include "platform/report/layout/layout.h"
#include "platform/report/page.h"
#include "platform/report/report.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

namespace {

// In millimetres.
struct Margens {
    float topo;
    float direita;
    float base;
    float esquerda;
};

constexpr Margens kPadrao{10, 10, 10, 10};
constexpr Margens kEstreitas{6.35F, 6.35F, 6.35F, 6.35F};
constexpr Margens kEstreitasComLombada{6.35F, 6.35F, 6.35F, 11.35F};
constexpr Margens kFiscais{2.5F, 2.5F, 2.5F, 4.5F};
// A file of blocks that reports include: it has no page of its own.
constexpr std::optional<Margens> kBlocos;

// Every layout under :/src, by its path without the folder and the extension.
const std::map<QString, std::optional<Margens>> kMargensEsperadas = {
    {"annexes/avulsos/acompanhamento", kPadrao},
    {"annexes/avulsos/analise_execucao", kEstreitas},
    {"annexes/avulsos/balancete_financeiro", kEstreitas},
    {"annexes/avulsos/media_despesa", kEstreitas},
    {"annexes/avulsos/media_receita", kEstreitas},
    {"annexes/frame/anexos", kBlocos},
    {"annexes/mensais/alteracoes_orcamentarias", kPadrao},
    {"annexes/mensais/aplicacao", kPadrao},
    {"annexes/mensais/despesa_por_elemento", kPadrao},
    {"annexes/mensais/disponibilidade", kPadrao},
    {"annexes/mensais/rendas_locais", kPadrao},
    {"annexes/mensais/termo_de_caixa", kPadrao},
    {"annexes/prestacao/adiantamentos", kPadrao},
    {"annexes/prestacao/aliquotas", kPadrao},
    {"annexes/prestacao/alteracoes_contratuais", kPadrao},
    {"annexes/prestacao/alteracoes_de_convenios", kPadrao},
    {"annexes/prestacao/balancete_financeiro", kPadrao},
    {"annexes/prestacao/balancete_financeiro_tce", kPadrao},
    {"annexes/prestacao/balancete_orcamentario_tce", kPadrao},
    {"annexes/prestacao/base_de_calculo", kPadrao},
    {"annexes/prestacao/beneficiarios", kPadrao},
    {"annexes/prestacao/beneficios_fiscais", kPadrao},
    {"annexes/prestacao/bens_adquiridos", kPadrao},
    {"annexes/prestacao/bens_baixados", kPadrao},
    {"annexes/prestacao/comparativo_bimestral", kPadrao},
    {"annexes/prestacao/contas_bancarias", kPadrao},
    {"annexes/prestacao/contratos", kPadrao},
    {"annexes/prestacao/contribuicoes", kPadrao},
    {"annexes/prestacao/convenios", kPadrao},
    {"annexes/prestacao/despesa_autorizada", kPadrao},
    {"annexes/prestacao/diarias", kPadrao},
    {"annexes/prestacao/empenhos_a_pagar", kPadrao},
    {"annexes/prestacao/empenhos_emitidos", kPadrao},
    {"annexes/prestacao/empenhos_pagos", kPadrao},
    {"annexes/prestacao/empenhos_pagos_extra", kPadrao},
    {"annexes/prestacao/extraorcamentarias", kPadrao},
    {"annexes/prestacao/licitacoes", kPadrao},
    {"annexes/prestacao/origens_previdenciarias", kPadrao},
    {"annexes/prestacao/receita_orcada", kPadrao},
    {"annexes/prestacao/repasses_concedidos", kPadrao},
    {"annexes/prestacao/repasses_recebidos", kPadrao},
    {"annexes/prestacao/responsaveis", kPadrao},
    {"annexes/prestacao/tomadas_concluidas", kPadrao},
    {"annexes/prestacao/tomadas_iniciadas", kPadrao},
    {"annexes/prestacao/transferencias_de_convenios", kPadrao},
    {"annexes/prestacao/utilizacao_dos_recursos", kPadrao},
    {"annexes/resolucao88/resolucao88", kBlocos},
    {"annexes/resolucao88/subanexo_i", kEstreitas},
    {"annexes/resolucao88/subanexo_ii", kEstreitas},
    {"annexes/resolucao88/subanexo_iiib", kEstreitas},
    {"annexes/resolucao88/subanexo_iiic", kEstreitas},
    {"annexes/resolucao88/subanexo_iv", kEstreitas},
    {"annexes/resolucao88/subanexo_ix", kEstreitas},
    {"annexes/resolucao88/subanexo_viii", kEstreitas},
    {"core/print/house_style", kBlocos},
    {"fiscal_reports/frame/fiscal", kBlocos},
    {"fiscal_reports/rgf1/anexo1", kPadrao},
    {"fiscal_reports/rreo12/anexo12", kFiscais},
    {"fiscal_reports/rreo12/anexo12_2019", kFiscais},
    {"fiscal_reports/rreo3/anexo3", kPadrao},
    {"fiscal_reports/rreo4/anexo4", kPadrao},
    {"fiscal_reports/rreo4/anexo4_2021", kPadrao},
    {"fiscal_reports/rreo8/anexo8", kFiscais},
    {"fiscal_reports/rreo8/anexo8_2021", kFiscais},
    {"fiscal_reports/rreo8/cabecalho", kBlocos},
    {"general_balance/anexos/anexo_01", kEstreitas},
    {"general_balance/anexos/anexo_04", kEstreitas},
    {"general_balance/anexos/anexo_05", kPadrao},
    {"general_balance/anexos/anexo_09", kPadrao},
    {"general_balance/anexos/anexo_10", kPadrao},
    {"general_balance/anexos/anexo_15", kPadrao},
    {"general_balance/anexos/anexo_18", kPadrao},
    {"general_balance/anexos/anexo_188", kPadrao},
    {"general_balance/anexos/anexo_26", kPadrao},
    {"general_balance/anexos/anexo_27", kPadrao},
    {"general_balance/anexos/anexo_28", kPadrao},
    {"general_balance/anexos/anexo_33", kPadrao},
    {"general_balance/anexos/anexo_34", kPadrao},
    {"general_balance/anexos/anexo_39", kPadrao},
    {"general_balance/anexos/anexo_40", kPadrao},
    {"general_balance/anexos/anexo_41", kPadrao},
    {"general_balance/anexos/anexo_42", kPadrao},
    {"general_balance/anexos/anexo_43", kPadrao},
    {"general_balance/anexos/anexo_45", kPadrao},
    {"general_balance/anexos/anexo_46", kPadrao},
    {"general_balance/anexos/anexo_47", kPadrao},
    {"general_balance/anexos/anexo_49", kPadrao},
    {"general_balance/anexos/anexo_50", kPadrao},
    {"general_balance/anexos/anexo_51", kPadrao},
    {"general_balance/anexos/anexo_52", kPadrao},
    {"general_balance/anexos/anexo_53", kPadrao},
    {"general_balance/anexos/anexo_54", kPadrao},
    {"general_balance/anexos/categorias_economicas", kPadrao},
    {"general_balance/anexos/comparativo_da_receita", kEstreitasComLombada},
    {"general_balance/anexos/despesa_autorizada", kPadrao},
    {"general_balance/relatorios/despesa_por_categoria", kPadrao},
    {"general_balance/relatorios/inconsistencias", kPadrao},
    {"general_balance/restos/pagamentos_de_restos", kPadrao},
    {"general_balance/restos/restos_inscritos", kPadrao},
    {"general_balance/restos/restos_pagos", kPadrao},
    {"op_fr/impressos/categorias_economicas", kPadrao},
    {"op_fr/impressos/evolucao", kPadrao},
    {"op_fr/impressos/fiscalizacao_receita", kPadrao},
    {"op_fr/impressos/impressos", kBlocos},
    {"op_fr/impressos/ldo_alienacao", kPadrao},
    {"op_fr/impressos/ldo_avaliacao", kPadrao},
    {"op_fr/impressos/ldo_comparada", kPadrao},
    {"op_fr/impressos/ldo_margem", kPadrao},
    {"op_fr/impressos/ldo_metas", kPadrao},
    {"op_fr/impressos/ldo_patrimonio", kPadrao},
    {"op_fr/impressos/ldo_renuncia", kPadrao},
    {"op_fr/impressos/ldo_riscos", kPadrao},
    {"op_fr/impressos/ldo_rpps", kPadrao},
    {"op_fr/impressos/legislacao", kPadrao},
    {"op_fr/impressos/legislacao_detalhada", kPadrao},
    {"op_fr/impressos/natureza_da_despesa", kEstreitas},
    {"op_fr/impressos/natureza_percentual", kPadrao},
    {"op_fr/impressos/natureza_por_orgao", kPadrao},
    {"op_fr/impressos/obras_e_servicos", kPadrao},
    {"op_fr/impressos/orgaos_e_funcoes", kPadrao},
    {"op_fr/impressos/plano_plurianual", kPadrao},
    {"op_fr/impressos/programa_anual", kPadrao},
    {"op_fr/impressos/programa_de_trabalho", kPadrao},
    {"op_fr/impressos/receita_da_unidade", kPadrao},
    {"op_fr/impressos/receita_por_fontes", kPadrao},
    {"op_fr/impressos/vinculo", kPadrao},
    {"sicom/generation/relatorio_erros", kEstreitas},
    {"statements/balance_sheet/balanco_patrimonial", kPadrao},
    {"statements/balance_sheet/destinacao_recursos", kPadrao},
    {"statements/budget_balance/balanco_orcamentario", kPadrao},
    {"statements/cash_flow/fluxo_caixa", kEstreitas},
    {"statements/cash_flow/folhas_separadas", kEstreitas},
    {"statements/cash_flow/nota_explicativa", kEstreitas},
    {"statements/cash_flow/quadros", kBlocos},
    {"statements/financial_balance/balanco_financeiro", kPadrao},
    {"statements/financial_balance/balanco_por_fonte", kPadrao},
    {"statements/floating_debt/depositos", kPadrao},
    {"statements/floating_debt/divida_flutuante", kPadrao},
    {"statements/floating_debt/divida_flutuante_pe", kPadrao},
    {"statements/frame/demonstrativo", kBlocos},
    {"statements/ledger/lado_a_lado", kBlocos},
    {"statements/net_assets/variacoes_patrimoniais", kPadrao},
    {"statements/trial_balance/anexo35", kPadrao},
    {"statements/trial_balance/anexo7_pe", kPadrao},
    {"statements/trial_balance/balancete", kPadrao},
};

QString LeTexto(const QString& recurso) {
    QFile arquivo(recurso);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << recurso.toStdString();
    return QString::fromUtf8(arquivo.readAll());
}

TEST(MargensDosLayouts, CadaLayoutTemAsMargensDoSeuImpresso) {
    std::set<QString> incluidos{kEstiloDaCasa};
    std::map<QString, QString> textos;
    for (QDirIterator it(":/src", {"*.layout"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString recurso = it.next();
        textos[recurso] = LeTexto(recurso);
        const QRegularExpression inclusao(R"(^\s*include\s+(\S+))", QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& achado : inclusao.globalMatch(textos[recurso]))
            incluidos.insert(achado.captured(1));
    }
    ASSERT_FALSE(textos.empty());

    std::set<QString> vistos;
    for (const auto& [recurso, texto] : textos) {
        const QString nome = recurso.sliced(6).chopped(7);
        SCOPED_TRACE(nome.toStdString());
        vistos.insert(nome);
        const auto esperado = kMargensEsperadas.find(nome);
        if (esperado == kMargensEsperadas.end()) {
            ADD_FAILURE() << "o layout não está na tabela de margens";
            continue;
        }
        if (!esperado->second) {
            EXPECT_TRUE(incluidos.contains(recurso)) << "nenhum layout inclui este arquivo de blocos";
            continue;
        }
        const report::LayoutPtr layout = report::LoadLayout(recurso, kEstiloDaCasa);
        ASSERT_TRUE(layout->main.paper);
        const report::Paper& papel = *layout->main.paper;
        const Margens& margens = *esperado->second;
        constexpr float kMeioDecimo = 0.05F * report::kPointsPerMillimetre;
        EXPECT_NEAR(papel.top, margens.topo * report::kPointsPerMillimetre, kMeioDecimo);
        EXPECT_NEAR(papel.right, margens.direita * report::kPointsPerMillimetre, kMeioDecimo);
        EXPECT_NEAR(papel.bottom, margens.base * report::kPointsPerMillimetre, kMeioDecimo);
        EXPECT_NEAR(papel.left, margens.esquerda * report::kPointsPerMillimetre, kMeioDecimo);
    }
    for (const auto& [nome, margens] : kMargensEsperadas)
        EXPECT_TRUE(vistos.contains(nome)) << nome.toStdString() << " está na tabela, mas não existe";
}

} // namespace
