// Annexes 29, 30 and 31: RREO annexes 4 (the pension regime), 8 (education) and 12 (health) of the sixth bimester, as
// the fiscal reports stored them, each section of the report a group. Rows of the section writer.
#include "fiscal_reports/rreo12/anexo12.h"
#include "fiscal_reports/rreo4/anexo4.h"
#include "fiscal_reports/rreo8/anexo8.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/anexos/secoes_fiscais.h"
#include "general_balance/execucao.h"

namespace general_balance {
namespace {

// The whole exercise.
QDate Inicio(const Execucao& execucao) {
    return QDate(execucao.chaves.exercicio, 1, 1);
}
QDate Fim(const Execucao& execucao) {
    return QDate(execucao.chaves.exercicio, 12, 31);
}

// ---- 29, RREO annex 4: both plans.
constexpr const char* kColunasDoAnexo4[] = {
    "DOT_INICIAL",        "DOT_ATUAL",      "ACUMULADA",          "ACUMULADA_ANT",     "DEMP_ACUMULADA",
    "DEMP_ACUMULADA_ANT", "DLIQ_ACUMULADA", "DLIQ_ACUMULADA_ANT", "RP_NAO_PROCESSADO", "RP_NAO_PROCESSADO_ANT"};
constexpr SecaoDoRelatorio kSecoesDoAnexo4[] = {
    {"RECEITA", kColunasDoAnexo4, "P"},  {"DESPESA", kColunasDoAnexo4, "P"},  {"RPPS_ANT", kColunasDoAnexo4, "P"},
    {"RPPS_ORC", kColunasDoAnexo4, "P"}, {"APORTE", kColunasDoAnexo4, "P"},   {"DIREITO_RPPS", kColunasDoAnexo4, "P"},
    {"RECEITA", kColunasDoAnexo4, "F"},  {"DESPESA", kColunasDoAnexo4, "F"},  {"APORTE", kColunasDoAnexo4, "F"},
    {"REC_ADM", kColunasDoAnexo4, "F"},  {"DESP_ADM", kColunasDoAnexo4, "F"},
};

bool CalculaAnexo4(Execucao& execucao) {
    fiscal_reports::rreo4::TDM_RREO_ANEXO4 anexo(execucao.dm, execucao.dm.Conexao(), execucao.dm.ConexaoAnt(),
                                                 {.inicio = Inicio(execucao), .fim = Fim(execucao), .bimestre = 6},
                                                 execucao.progress);
    return anexo.CALCULA_ANEXO4(false, false);
}

std::span<const SecaoDoRelatorio> SecoesDoAnexo4(int /*exercicio*/) {
    return kSecoesDoAnexo4;
}

constexpr RelatorioDoAnexo kAnexo29{
    "29", 29,
    "SELECT * FROM ANEXO_RREO_04 WHERE BIMESTRE = '6' AND TIPO_PLANO IN ('P', 'F') AND ANO IS NULL ORDER BY CODIGO",
    CalculaAnexo4, SecoesDoAnexo4};

// ---- 30, RREO annex 8: the sections of the statement up to 2020.
constexpr const char* kReceita[] = {"DOT_INICIAL", "DOT_ATUAL", "ACUMULADA", "PERC1"};
constexpr const char* kDespesaDoEnsino[] = {"DOT_INICIAL",    "DOT_ATUAL", "DEMP_ACUMULADA",   "PERC1",
                                            "DLIQ_ACUMULADA", "PERC2",     "RP_NAO_PROCESSADO"};
constexpr const char* kValor[] = {"VALOR"};
constexpr const char* kRestosDoEnsino[] = {"SALDO_BIMESTRE", "CANCELADO_EXER"};
constexpr const char* kDisponibilidade[] = {"FUNDEB", "SALARIO_EDUCACAO"};
constexpr SecaoDoRelatorio kSecoesDoAnexo8[] = {
    {"RECEITA_IMPOSTOS", kReceita}, {"RECEITA_FINANCIAMENTO", kReceita},
    {"RECEITA_FUNDEB", kReceita},   {"DESPESA_FUNDEB", kDespesaDoEnsino},
    {"DEDUCAO_FUNDEB", kValor},     {"INDICADOR_FUNDEB", kValor},
    {"CONTROLE_RECURSOS", kValor},  {"TIPICAS_MDE", kDespesaDoEnsino},
    {"DEDUCAO_LIMITE", kValor},     {"FINANCIAMENTO_ENSINO", kDespesaDoEnsino},
    {"RESTOS", kRestosDoEnsino},    {"DISP_FINANCEIRA", kDisponibilidade},
};

bool CalculaAnexo8(Execucao& execucao) {
    fiscal_reports::rreo8::TDM_RREO_ANEXO8 anexo(
        execucao.dm, execucao.dm.Conexao(),
        {.layout = "S", .inicio = Inicio(execucao), .fim = Fim(execucao), .bimestre = 6}, execucao.progress);
    return anexo.CALCULA_ANEXO8(false, false);
}

std::span<const SecaoDoRelatorio> SecoesDoAnexo8(int /*exercicio*/) {
    return kSecoesDoAnexo8;
}

constexpr RelatorioDoAnexo kAnexo30{"30", 30,
                                    "SELECT * FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S' ORDER BY "
                                    "CODIGO",
                                    CalculaAnexo8, SecoesDoAnexo8};

// ---- 31, RREO annex 12: the layout of 2019, and the one in use since.
constexpr const char* kDespesaDaSaude2019[] = {"DOT_INICIAL",    "DOT_ATUAL", "DEMP_ACUMULADA",   "PERC1",
                                               "DLIQ_ACUMULADA", "PERC2",     "RP_NAO_PROCESSADO"};
constexpr const char* kControle2019[] = {"DOT_INICIAL", "DEMP_ACUMULADA", "VALOR"};
constexpr const char* kPercentual[] = {"PERC1"};
constexpr const char* kRestosInscritos[] = {"INSCRITOS", "CANCELADOS", "PAGOS", "APAGAR", "PARCELA"};
constexpr SecaoDoRelatorio kSecoesDoAnexo12De2019[] = {
    {"RECEITA_APLICACAO", kReceita},
    {"RECEITAS_ADICIONAIS", kReceita},
    {"DESPESA_SAUDE", kDespesaDaSaude2019},
    {"DESPESA_NAO_COMPUTADAS", kDespesaDaSaude2019},
    {"PERCENTUAL_APLICACAO", kPercentual},
    {"VALOR_REFERENTE", kValor},
    {"RP_INSCRITOS", kRestosInscritos},
    {"RP_CANCELADOS", kControle2019},
    {"CONTROLE_DESPESA_RECURSOS", kControle2019},
    {"DESPESA_SUBFUNCAO", kDespesaDaSaude2019},
};
constexpr const char* kDespesaDaSaude[] = {"DOT_INICIAL",    "DOT_ATUAL",      "DEMP_ACUMULADA",
                                           "PERC1",          "DLIQ_ACUMULADA", "PERC2",
                                           "DPAG_ACUMULADA", "PERC3",          "RP_NAO_PROCESSADO"};
constexpr const char* kApuracao[] = {"DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA"};
constexpr const char* kControle[] = {"DOT_INICIAL", "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA", "VALOR"};
constexpr const char* kExecucaoDosRestos[] = {"DOT_INICIAL",    "DOT_ATUAL",        "ACUMULADA", "DEMP_ACUMULADA",
                                              "DLIQ_ACUMULADA", "INSCRITOS",        "PAGOS",     "APAGAR",
                                              "CANCELADOS",     "RP_NAO_PROCESSADO"};
constexpr SecaoDoRelatorio kSecoesDoAnexo12[] = {
    {"RECEITA_IMPOSTOS", kReceita},
    {"DESPESAS_ACOES", kDespesaDaSaude},
    {"APURACAO", kApuracao},
    {"CONTROLE_PERCENTUAL", kControle},
    {"EXECUCAO_RESTOS", kExecucaoDosRestos},
    {"TOTAL_RESTOS", kValor},
    {"CONTROLE_RESTOS", kControle},
    {"RECEITA_FINANCIAMENTO", kReceita},
    {"DESPESAS_NAO_COMPUTADAS", kDespesaDaSaude},
    {"DESPESA_TOTAIS", kDespesaDaSaude},
};

bool CalculaAnexo12(Execucao& execucao) {
    fiscal_reports::rreo12::TDM_RREO_ANEXO12 anexo(
        execucao.dm, execucao.dm.Conexao(),
        {.layoutStn = "S", .inicio = Inicio(execucao), .fim = Fim(execucao), .bimestre = 6, .apaga = true},
        execucao.progress);
    return anexo.CALCULA_ANEXO12(false, false);
}

// Layout "S" has its earlier form in 2019 only.
std::span<const SecaoDoRelatorio> SecoesDoAnexo12(int exercicio) {
    return exercicio <= 2019 ? std::span<const SecaoDoRelatorio>(kSecoesDoAnexo12De2019)
                             : std::span<const SecaoDoRelatorio>(kSecoesDoAnexo12);
}

constexpr RelatorioDoAnexo kAnexo31{"31", 31,
                                    "SELECT * FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S' ORDER BY "
                                    "CODIGO",
                                    CalculaAnexo12, SecoesDoAnexo12};

std::optional<lrf::Anexo> BG_XML_29(Execucao& execucao, const Documentos& documentos) {
    return EscreveSecoes(execucao, kAnexo29, documentos);
}
std::optional<lrf::Anexo> BG_XML_30(Execucao& execucao, const Documentos& documentos) {
    return EscreveSecoes(execucao, kAnexo30, documentos);
}
std::optional<lrf::Anexo> BG_XML_31(Execucao& execucao, const Documentos& documentos) {
    return EscreveSecoes(execucao, kAnexo31, documentos);
}

} // namespace

const Ganchos kGanchosAnexo29{.escreve = BG_XML_29};
const Ganchos kGanchosAnexo30{.escreve = BG_XML_30};
const Ganchos kGanchosAnexo31{.escreve = BG_XML_31};

} // namespace general_balance
