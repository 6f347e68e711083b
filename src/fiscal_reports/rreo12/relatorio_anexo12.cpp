// The print of RREO annex 12: the bimester's stored rows of the layout, one sub-report for each section.
#include "core/dm.h"
#include "core/print/print.h"
#include "core/util/months.h"
#include "fiscal_reports/frame/relatorio_fiscal.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/rreo12/anexo12.h"
#include "fiscal_reports/rreo12/catalogo.h"

namespace fiscal_reports::rreo12 {
namespace {

struct Secao {
    const char* tabela;
    const char* grupo;
};

constexpr Secao kSecoesDe2019[] = {
    {"ReceitaAplicacao", "RECEITA_APLICACAO"},   {"ReceitasAdicionais", "RECEITAS_ADICIONAIS"},
    {"DespesasSaude", "DESPESA_SAUDE"},          {"DespesasNaoComputadas", "DESPESA_NAO_COMPUTADAS"},
    {"PercentualAplic", "PERCENTUAL_APLICACAO"}, {"ValoresReferentes", "VALOR_REFERENTE"},
    {"RpProcessados", "RP_INSCRITOS"},           {"RpCancelado", "RP_CANCELADOS"},
    {"Controle", "CONTROLE_DESPESA_RECURSOS"},   {"DespesasSub", "DESPESA_SUBFUNCAO"},
};

constexpr Secao kSecoes[] = {
    {"ReceitaImpostos", "RECEITA_IMPOSTOS"},
    {"DespesasAcoes", "DESPESAS_ACOES"},
    {"Apuracao", "APURACAO"},
    {"ControlePercentual", "CONTROLE_PERCENTUAL"},
    {"ExecucaoRestos", kExecucaoRestos},
    {"TotalRestos", "TOTAL_RESTOS"},
    {"ControleRestos", "CONTROLE_RESTOS"},
    {"ReceitaFinanciamento", "RECEITA_FINANCIAMENTO"},
    {"DespesasNaoComputadas", "DESPESAS_NAO_COMPUTADAS"},
    {"DespesaTotais", "DESPESA_TOTAIS"},
};

} // namespace

void TDM_RREO_ANEXO12::IMPRIMIR() {
    // The earlier layout prints in portrait, its note by the period.
    const Leiaute leiaute = LeiauteDe(ano_, opcoes_.layoutStn, uf_);
    const bool antigo = EhAntigo(leiaute);
    const CabecalhoFiscal cabecalho{
        .nomeCliente = nomeCliente_,
        .periodo = QString("PERIODO: Janeiro a %1 %2/BIMESTRE %3")
                       .arg(NomeMes(2 * opcoes_.bimestre))
                       .arg(ano_)
                       .arg(opcoes_.bimestreReferencia),
        .anexo = antigo ? "RREO – ANEXO 12 (LC 141/2012, art. 35)" : "RREO – ANEXO XII (LC n° 141/2012 art.35)",
        .divisor = opcoes_.divisor};
    // The current layout's note is the same in every bimester.
    const NotasFiscais notas{.nota = opcoes_.notaExplicativa,
                             .errata = opcoes_.errata,
                             .anexo = "ANEXO XII -%",
                             .periodo = antigo ? std::optional(QString::number(opcoes_.bimestre)) : std::nullopt,
                             .faltaDeErrata = MessageKind::Information};
    RelatorioFiscal relatorio(
        dm_, conexao_,
        antigo ? ":/src/fiscal_reports/rreo12/anexo12_2019.layout" : ":/src/fiscal_reports/rreo12/anexo12.layout",
        parametros_, cabecalho, notas);
    const Table gravadas = LeLinhasGravadas(conexao_, DefinicaoDoAnexo12(), QString::number(opcoes_.bimestre));
    for (const Secao& secao : antigo ? std::span<const Secao>(kSecoesDe2019) : std::span<const Secao>(kSecoes)) {
        Table linhas = gravadas.Where([&](const Row& linha) {
            return linha.Text("TIPO_RELATORIO") == secao.grupo && linha.Text("LAYOUT_STN") == opcoes_.layoutStn;
        });
        linhas.Sort({"NIVEL_1", "NIVEL_2", "NIVEL_3"});
        relatorio.Add(secao.tabela, linhas);
    }
    ImprimirRelatorioPadrao(dm_, relatorio);
}

} // namespace fiscal_reports::rreo12
