// Annexes 29, 30 and 31: RREO annexes 4 (the pension regime), 8 (education) and 12 (health) of the sixth bimester, as
// the fiscal reports stored them, each section of the report a group; annex 32, RGF annex 1 (personnel expense) of
// December, and 38, the FUNDEB revenue of RREO annex 8, in the court's running numbering. Rows of the section writer.
#include "core/util/text.h"
#include "fiscal_reports/rgf1/anexo1.h"
#include "fiscal_reports/rreo12/anexo12.h"
#include "fiscal_reports/rreo4/anexo4.h"
#include "fiscal_reports/rreo8/anexo8.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/anexos/secoes_fiscais.h"
#include "general_balance/execucao.h"
#include "general_balance/xml/escritor.h"
#include "platform/db/connection.h"
#include "platform/table/row.h"

namespace general_balance {
namespace {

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
    fiscal_reports::rreo4::TDM_RREO_ANEXO4 anexo(
        execucao.dm, execucao.dm.Conexao(), execucao.dm.ConexaoAnt(),
        {.inicio = execucao.chaves.DataInicial(), .fim = execucao.chaves.DataFinal(), .bimestre = 6},
        execucao.progress);
    anexo.LeDaEstante(execucao.EstanteFiscal());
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
        {.layout = "S", .inicio = execucao.chaves.DataInicial(), .fim = execucao.chaves.DataFinal(), .bimestre = 6},
        execucao.progress);
    anexo.LeDaEstante(execucao.EstanteFiscal());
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
    fiscal_reports::rreo12::TDM_RREO_ANEXO12 anexo(execucao.dm, execucao.dm.Conexao(),
                                                   {.layoutStn = "S",
                                                    .inicio = execucao.chaves.DataInicial(),
                                                    .fim = execucao.chaves.DataFinal(),
                                                    .bimestre = 6,
                                                    .apaga = true},
                                                   execucao.progress);
    anexo.LeDaEstante(execucao.EstanteFiscal());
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

// ---- 32, RGF annex 1 of December for the executive ("E"): the expense by month, the current net revenue with the
// limits, and the return path to the limit.
constexpr const char* kDespesaComPessoal[] = {"MES1", "MES2", "MES3",  "MES4",  "MES5",  "MES6",  "MES7",
                                              "MES8", "MES9", "MES10", "MES11", "MES12", "TOTAL", "RNPROC"};
constexpr const char* kLimites[] = {"VALOR", "PERC1"};
constexpr int kCodigoDaRcl = 17;
constexpr int kCodigoDasEmendas = 19;
constexpr int kCodigoDaRclAjustada = 20;

// The month captions of the print are no lines of the annex.
bool LinhaDaDespesaComPessoal(const Row& linha, std::vector<lrf::Celula>& /*celulas*/, AnexoEmEscrita& /*escrita*/) {
    return linha.Text("FILTRO") != QLatin1String("MES");
}

// The bench amendments go out as their share of the current net revenue; the adjusted revenue is always "100", as
// the court's model has it.
bool LinhaDosLimites(const Row& linha, std::vector<lrf::Celula>& celulas, AnexoEmEscrita& escrita) {
    if (!LinhaDaDespesaComPessoal(linha, celulas, escrita))
        return false;
    const Currency valor = ValorGuardado(linha, "VALOR");
    const int codigo = linha.Int("CODIGO");
    if (codigo == kCodigoDaRcl)
        escrita.lembrado = valor;
    if (codigo == kCodigoDasEmendas && escrita.lembrado.IsPositive())
        celulas.back().texto = ValorCurto(Currency::Percentage(valor, escrita.lembrado, Currency::kDecimals));
    else if (codigo == kCodigoDaRclAjustada)
        celulas.back().texto = "100";
    return true;
}

constexpr SecaoDoRelatorio kSecoesDoAnexoRgf1[] = {
    {"DESPESA", kDespesaComPessoal, "", TituloDaLinha::ComoGuardado, 0, LinhaDaDespesaComPessoal},
    {"RCL", kLimites, "", TituloDaLinha::ComoGuardado, 0, LinhaDosLimites},
};

std::span<const SecaoDoRelatorio> SecoesDoAnexoRgf1(int /*exercicio*/) {
    return kSecoesDoAnexoRgf1;
}

bool CalculaAnexoRgf1(Execucao& execucao) {
    fiscal_reports::rgf1::TDM_RGF_ANEXO1 anexo(execucao.dm, execucao.dm.Conexao(), execucao.dm.ConexaoAnt(),
                                               {.mes = 12, .layout = "S", .tipoEntidade = "E"}, execucao.progress);
    anexo.LeDaEstante(execucao.EstanteFiscal());
    return anexo.CALCULA_ANEXO_RGF1(false, false);
}

// A stored percentage such as "12,5%" goes out as 12.5. Column DTP_M is both the maximum limit and the limit of the
// last period, as the court's model repeats it.
constexpr auto kTrajetoria = R"(
    SELECT DTP_M AS LIMITE_MAXIMO, DTP_E AS DTPB, EXED AS EXCEDENTE, RM AS REDUTOR_MINIMO, DTP_L AS LIMITE_E,
           DTP_2 AS DTPF, RR AS REDUTOR_RESIDUAL, DTP_M AS LIMITE_H, DTP_3 AS DTPI
    FROM ANEXO_RGF_01_TRAJETORIA
    WHERE ANO = :ano
    ORDER BY QUAD)";

constexpr const char* kColunasDaTrajetoria[] = {
    "LIMITE_MAXIMO", "DTPB", "EXCEDENTE", "REDUTOR_MINIMO", "LIMITE_E", "DTPF", "REDUTOR_RESIDUAL", "LIMITE_H", "DTPI"};

void TrajetoriaDeRetornoAoLimite(Execucao& execucao, int secao, AnexoEmEscrita& escrita) {
    if (secao != std::ssize(kSecoesDoAnexoRgf1))
        return;
    const QString titulo = "TRAJETORIA DE RETORNO AO LIMITE DA DTP";
    escrita.anexo.NovoGrupo(3, "Grupo 3");
    bool algum = false;
    for (const db::Row& linha : execucao.dm.Conexao().Query(kTrajetoria, {{"ano", execucao.chaves.exercicio}})) {
        std::vector<lrf::Celula> celulas{{lrf::Tag::Descricao, titulo}};
        for (const char* coluna : kColunasDaTrajetoria)
            celulas.push_back({lrf::Tag::Coluna, ValorXML(linha.Text(coluna).remove(u'%').trimmed())});
        escrita.anexo.CriaLinha(escrita.numero++, std::move(celulas));
        algum = true;
    }
    if (!algum) {
        std::vector<lrf::Celula> celulas(10, {lrf::Tag::Coluna, "0.00"});
        celulas.front() = {lrf::Tag::Descricao, titulo};
        escrita.anexo.CriaLinha(escrita.numero++, std::move(celulas));
    }
}

// Existing rows are written even when out of date; the builder runs only when December has none.
constexpr RelatorioDoAnexo kAnexo32{
    .anexo = "32",
    .numeroXml = 32,
    .consulta = "SELECT * FROM ANEXO_RGF_01 WHERE MES = '12' AND ANO = :ano AND TIPO_ENTIDADE = 'E' ORDER BY CODIGO",
    .calcula = CalculaAnexoRgf1,
    .secoes = SecoesDoAnexoRgf1,
    .forma = FormaDasSecoes::Corrida,
    .semLinhas = SemLinhas::NadaEscrito,
    .depoisDaSecao = TrajetoriaDeRetornoAoLimite};

// ---- 38, the FUNDEB part of RREO annex 8, with the net result of the FUNDEB transfers split in group 4.
constexpr int kCodigoDoResultadoDoFundeb = 49;
// The court's model has the result's line at number 52 when the statement's list is longer than the builder's.
constexpr int kLinhaDoResultadoNoModelo = 52;

bool LinhaDaReceitaDoFundeb(const Row& linha, std::vector<lrf::Celula>& celulas, AnexoEmEscrita& escrita) {
    if (escrita.numero == kLinhaDoResultadoNoModelo) {
        celulas = {{lrf::Tag::Descricao, "12- RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB (11.1 - 10)"}};
        celulas.resize(5, {lrf::Tag::Coluna, "0.0"});
    }
    if (linha.Int("CODIGO") == kCodigoDoResultadoDoFundeb)
        escrita.lembrado = ValorGuardado(linha, "ACUMULADA");
    return true;
}

constexpr SecaoDoRelatorio kSecoesDoAnexo38[] = {
    {"RECEITA_IMPOSTOS", kReceita, "", TituloDaLinha::Aparado, 1},
    {"RECEITA_FINANCIAMENTO", kReceita, "", TituloDaLinha::Aparado, 2},
    {"RECEITA_FUNDEB", kReceita, "", TituloDaLinha::ComoGuardado, 3, LinhaDaReceitaDoFundeb},
    {"DESPESA_FUNDEB", kDespesaDoEnsino, "", TituloDaLinha::ComoGuardado, 5},
    {"DEDUCAO_FUNDEB", kValor, "", TituloDaLinha::ComoGuardado, 6},
    {"INDICADOR_FUNDEB", kValor, "", TituloDaLinha::ComoGuardado, 7},
    {"CONTROLE_RECURSOS", kValor, "", TituloDaLinha::ComoGuardado, 8},
};

std::span<const SecaoDoRelatorio> SecoesDoAnexo38(int /*exercicio*/) {
    return kSecoesDoAnexo38;
}

// Group 4, when the FUNDEB revenue has lines: the result as an increase or, written negative, a decrease.
void AcrescimoOuDecrescimoDoFundeb(Execucao& /*execucao*/, int secao, AnexoEmEscrita& escrita) {
    if (secao != 3 || escrita.anexo.Grupos().back().linhas.empty())
        return;
    const Currency resultado = escrita.lembrado;
    const QString zero = "0.00";
    escrita.anexo.NovoGrupo(4, "Grupo 4");
    escrita.anexo.CriaLinha(escrita.numero++,
                            {{lrf::Tag::Descricao, "12-ACRÉSCIMO RESULTANTE DAS TRANSFERÊNCIAS DO FUNDEB"},
                             {lrf::Tag::Coluna, resultado.IsNegative() ? zero : ValorCurto(resultado)}});
    escrita.anexo.CriaLinha(escrita.numero++,
                            {{lrf::Tag::Descricao, "12-DECRÉSCIMO RESULTANTE DAS TRANSFERÊNCIAS DO FUNDEB"},
                             {lrf::Tag::Coluna, resultado.IsNegative() ? ValorCurto(resultado) : zero}});
}

// The same for every entity, and written, with its groups, even when the builder stored no row.
constexpr RelatorioDoAnexo kAnexo38{.anexo = "38",
                                    .numeroXml = 38,
                                    .consulta = "SELECT * FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S' "
                                                "AND CODIGO <= 69 ORDER BY CODIGO",
                                    .calcula = CalculaAnexo8,
                                    .secoes = SecoesDoAnexo38,
                                    .forma = FormaDasSecoes::Corrida,
                                    .semLinhas = SemLinhas::SoGrupos,
                                    .depoisDaSecao = AcrescimoOuDecrescimoDoFundeb};

std::optional<lrf::Anexo> BG_XML_29(Execucao& execucao, const Documentos& documentos) {
    return EscreveSecoes(execucao, kAnexo29, documentos);
}
std::optional<lrf::Anexo> BG_XML_30(Execucao& execucao, const Documentos& documentos) {
    return EscreveSecoes(execucao, kAnexo30, documentos);
}
std::optional<lrf::Anexo> BG_XML_31(Execucao& execucao, const Documentos& documentos) {
    return EscreveSecoes(execucao, kAnexo31, documentos);
}
std::optional<lrf::Anexo> BG_XML_32(Execucao& execucao, const Documentos& documentos) {
    return EscreveSecoes(execucao, kAnexo32, documentos);
}
std::optional<lrf::Anexo> BG_XML_38(Execucao& execucao, const Documentos& documentos) {
    return EscreveSecoes(execucao, kAnexo38, documentos);
}

} // namespace

const Ganchos kGanchosAnexo29{.escreve = BG_XML_29};
const Ganchos kGanchosAnexo30{.escreve = BG_XML_30};
const Ganchos kGanchosAnexo31{.escreve = BG_XML_31};
const Ganchos kGanchosAnexo32{.escreve = BG_XML_32};
const Ganchos kGanchosAnexo38{.escreve = BG_XML_38};

} // namespace general_balance
