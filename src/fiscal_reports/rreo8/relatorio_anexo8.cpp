// The print of RREO annex 8: the stored rows of the bimester and layout, one section for each group; 2021 has a
// layout of its own.
#include "core/dm.h"
#include "core/print/print.h"
#include "core/util/months.h"
#include "fiscal_reports/frame/relatorio_fiscal.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/rreo8/anexo8.h"
#include "fiscal_reports/rreo8/catalogo.h"

namespace fiscal_reports::rreo8 {
namespace {

struct Secao {
    const char* tabela;
    const char* grupo;
    // Where a group prints in two sections: the line that the second one takes alone (> 0), or leaves out (< 0).
    int linha = 0;

    bool Imprime(const Row& linhaGravada) const {
        if (linha == 0)
            return true;
        return (linhaGravada.Int("CODIGO") == std::abs(linha)) == (linha > 0);
    }
};

constexpr Secao kSecoes[] = {
    {"ReceitaImpostos", "RECEITA_IMPOSTOS"},
    {"ReceitaFinan", "RECEITA_FINANCIAMENTO"},
    {"ReceitaFundeb", "RECEITA_FUNDEB"},
    {"DespesaFundeb", "DESPESA_FUNDEB"},
    {"DedFundeb", "DEDUCAO_FUNDEB"},
    {"IndFundeb", "INDICADOR_FUNDEB"},
    {"ControleRecu", "CONTROLE_RECURSOS"},
    {"TipicasMDE", "TIPICAS_MDE"},
    {"DedLimite", "DEDUCAO_LIMITE"},
    {"FinEnsino", "FINANCIAMENTO_ENSINO"},
    {"Restos", "RESTOS"},
    {"DispFin", "DISP_FINANCEIRA"},
};

// The FUNDEB's indicators of the constitution, and apart from them line 54, the revenue not applied.
constexpr Secao kSecoesDe2021[] = {
    {"ReceitaImpostos", "RECEITA_IMPOSTOS"},
    {"ReceitaFundeb", "RECEITA_FUNDEB"},
    {"RecursosRecebidos", "RECURSOS_RECEBIDOS"},
    {"DespesaRecFundeb", "DESPESA_REC_FUNDEB"},
    {"DespesaFundeb", "DESPESA_FUNDEB"},
    {"Indicadores212", "INDICADOR_FUNDEB_212", -54},
    {"Indicador54", "INDICADOR_FUNDEB_212", 54},
    {"Indicador25", "INDICADOR_FUNDEB_25"},
    {"TipicasMDE", "TIPICAS_MDE"},
    {"DespesaLimite", "DESPESA_LIMITE"},
    {"LimiteConstitucional", "LIMITE_CONSTITUCIONAL"},
    {"Restos", "RESTOS"},
    {"ReceitaAdicionais", "RECEITA_ADICIONAIS"},
    {"DespesasReceitas", "DESPESAS_RECEITAS"},
    {"TotalGeral", "TOTAL_GERAL"},
    {"Disponibilidade", "DISPONIBILIDADE"},
};

} // namespace

void TDM_RREO_ANEXO8::IMPRIMIR() {
    const int mes = 2 * opcoes_.bimestre;
    const QString nomeDoMes = NomeMes(mes);
    const CabecalhoFiscal cabecalho{
        .nomeCliente = nomeCliente_,
        .periodo =
            QString("PERIODO: Janeiro a %1 %2/BIMESTRE %3").arg(nomeDoMes).arg(ano_).arg(opcoes_.bimestreReferencia),
        .anexo = "RREO – Anexo 8 (LDB, Art. 72)",
        .divisor = opcoes_.divisor};
    const NotasFiscais notas{.nota = opcoes_.notaExplicativa,
                             .errata = opcoes_.errata,
                             .anexo = "ANEXO VIII -%",
                             .periodo = QString::number(opcoes_.bimestre),
                             .faltaDeErrata = MessageKind::Information};
    const bool de2021 = ano_ == 2021;
    RelatorioFiscal relatorio(
        dm_, conexao_,
        de2021 ? ":/src/fiscal_reports/rreo8/anexo8_2021.layout" : ":/src/fiscal_reports/rreo8/anexo8.layout",
        parametros_, cabecalho, notas);
    const Table gravadas = LeLinhasGravadas(conexao_, DefinicaoDoAnexo8(), QString::number(opcoes_.bimestre));
    for (const Secao& secao : de2021 ? std::span<const Secao>(kSecoesDe2021) : std::span<const Secao>(kSecoes)) {
        Table linhas = gravadas.Where([&](const Row& linha) {
            return linha.Text("TIPO_RELATORIO") == secao.grupo && linha.Text("LAYOUT_STN") == opcoes_.layout &&
                   secao.Imprime(linha);
        });
        // Rows of equal levels keep their stored order.
        linhas.Sort({"NIVEL_1", "NIVEL_2", "NIVEL_3"});
        relatorio.Add(secao.tabela, std::move(linhas));
    }
    relatorio.Set(
        {{"Ate", ("Jan a " + nomeDoMes.left(3)).toUpper()}, {"Cancelado", QString("CANCELADO EM '%1' (j)").arg(ano_)}});
    ImprimirRelatorioPadrao(dm_, relatorio);
}

} // namespace fiscal_reports::rreo8
