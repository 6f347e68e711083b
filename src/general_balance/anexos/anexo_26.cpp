// Annex 26, the actions of the municipality to collect its outstanding debt, with the laws behind them, and the debt's
// movement and make-up in the year. Each group is a document of its own; the check reads the first.
#include "general_balance/anexos/anexo_26.h"

#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCamposG1[] = {{"LINHA_NUMERO", FieldType::Integer},   {"LINHA_DESCRICAO", FieldType::Text, 100},
                                      {"LINHA_DATALEI", FieldType::Text, 10}, {"LINHA_NROLEI", FieldType::Text, 20},
                                      {"LINHA_VALOR1", FieldType::Money},     {"LINHA_VALOR2", FieldType::Money},
                                      {"FILTRO", FieldType::Text, 5}};
constexpr CampoDoAnexo kCamposG2[] = {{"LINHA_NUMERO", FieldType::Integer},
                                      {"LINHA_DESCRICAO", FieldType::Text, 100},
                                      {"LINHA_VALOR1", FieldType::Money},
                                      {"FILTRO", FieldType::Text, 5}};
constexpr CampoDoAnexo kCamposG3[] = {
    {"LINHA_NUMERO", FieldType::Integer}, {"LINHA_DESCRICAO", FieldType::Text, 100}, {"LINHA_VALOR1", FieldType::Money},
    {"LINHA_VALOR2", FieldType::Money},   {"LINHA_VALOR3", FieldType::Money},        {"LINHA_VALOR4", FieldType::Money},
    {"LINHA_VALOR5", FieldType::Money},   {"LINHA_VALOR6", FieldType::Money},        {"FILTRO", FieldType::Text, 5}};

// The titles leave without accents.
constexpr CelulaDoAnexo kCelulasG1[] = {{"LINHA_DESCRICAO", lrf::Tag::Descricao, FormaDaCelula::SemAcentos},
                                        {"LINHA_DATALEI", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
                                        {"LINHA_NROLEI", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
                                        {"LINHA_VALOR1", lrf::Tag::Coluna},
                                        {"LINHA_VALOR2", lrf::Tag::Coluna}};
constexpr CelulaDoAnexo kCelulasG3[] = {{"LINHA_DESCRICAO", lrf::Tag::Descricao, FormaDaCelula::SemAcentos},
                                        {"LINHA_VALOR1", lrf::Tag::Coluna},
                                        {"LINHA_VALOR2", lrf::Tag::Coluna},
                                        {"LINHA_VALOR3", lrf::Tag::Coluna},
                                        {"LINHA_VALOR4", lrf::Tag::Coluna},
                                        {"LINHA_VALOR5", lrf::Tag::Coluna},
                                        {"LINHA_VALOR6", lrf::Tag::Coluna}};
// The title and the one amount.
constexpr std::span<const CelulaDoAnexo> kCelulasG2(kCelulasG3, 2);

constexpr const char* kAcoes[] = {"LINHA_VALOR1", "LINHA_VALOR2"};
constexpr const char* kSaldo[] = {"LINHA_VALOR1"};
constexpr const char* kPartes[] = {"LINHA_VALOR1", "LINHA_VALOR2", "LINHA_VALOR3", "LINHA_VALOR4"};
constexpr const char* kDivida[] = {"LINHA_VALOR1", "LINHA_VALOR2", "LINHA_VALOR3", "LINHA_VALOR4", "LINHA_VALOR5"};
constexpr TotalDoAnexo kTotaisG1[] = {{6, kAcoes, "SOMA(1:5)"}};
constexpr TotalDoAnexo kTotaisG2[] = {{5, kSaldo, "1+2+3-4-"}};
constexpr SomaDaLinha kSomasG3[] = {{"LINHA_VALOR5", kPartes}};
constexpr TotalDoAnexo kTotaisG3[] = {{3, kDivida, "SOMA(1:2)"}};

constexpr DocumentoDigitado kDocumentos[] = {
    {.campos = kCamposG1, .celulas = kCelulasG1, .totais = kTotaisG1},
    {.campos = kCamposG2, .celulas = kCelulasG2, .totais = kTotaisG2},
    {.campos = kCamposG3, .celulas = kCelulasG3, .somasDaLinha = kSomasG3, .totais = kTotaisG3},
};

constexpr LinhaFixa kLinhas[] = {
    {1, 1, "Cobrança Administrativa", "SQL"},
    {1, 2, "Protesto de Certidões de Dívida Ativa", "SQL"},
    {1, 3, "Execução Fiscal", "SQL"},
    {1, 4, "Parcelamento e Programas de Recuperação Fiscal", "SQL"},
    {1, 5, "Outras Ações", "SQL"},
    {1, 6, "Total", "SOMA"},
    {2, 1, "Saldo do Exercício Anterior", "SQL"},
    {2, 2, "Inscrições no Exercício", "SQL"},
    {2, 3, "Recebimentos no Exercício", "SQL"},
    {2, 4, "Cancelamentos no Exercício", "SQL"},
    {2, 5, "Saldo para o Exercício Seguinte", "SOMA"},
    {3, 1, "Dívida Ativa Tributária", "SQL"},
    {3, 2, "Dívida Ativa Não Tributária", "SQL"},
    {3, 3, "Total", "SOMA"},
};

constexpr int kLinhaDoTotalG3 = 3;

} // namespace

constexpr AnexoDigitado kAnexo26{.numero = "26",
                                 .numeroXml = 26,
                                 .documentos = kDocumentos,
                                 .linhasFixas = kLinhas,
                                 .campoDoNumero = "LINHA_NUMERO",
                                 .campoDoTitulo = "LINHA_DESCRICAO",
                                 .campoDaOrdem = "LINHA_NUMERO",
                                 .escrita = EscritaDosGrupos::CadaUm,
                                 .layout = ":/src/general_balance/anexos/anexo_26.layout"};

namespace {

// The check reads group 1: "não há dados informados" when it holds no line of the entity.
bool BG_XML_26_Validar(Execucao& execucao, const Documentos& documentos) {
    const Table* grupo1 = documentos.Primeiro();
    if (!grupo1)
        return false;
    const QString nome = documentos.nomes.value(0);
    if (LinhasDaEntidade(kAnexo26, 1, *grupo1, execucao.chaves.Entidade(), nome).IsEmpty()) {
        execucao.GravaMemoValidacoes(nome, "não há dados informados");
        return false;
    }
    return ValidaDigitado(execucao, kAnexo26, documentos);
}

constexpr Ganchos Ganchos26() {
    Ganchos ganchos = GanchosDoDigitado<kAnexo26>();
    ganchos.valida = BG_XML_26_Validar;
    return ganchos;
}

} // namespace

void Calcular_ColunasXML26(std::span<Table> documentos) {
    Calcular_Colunas(kAnexo26, documentos);
    if (documentos.size() < 3)
        return;
    Table& composicao = documentos[2];
    const Row* totalGeral = composicao.Find({{"LINHA_NUMERO", kLinhaDoTotalG3}});
    const Currency total = totalGeral ? totalGeral->Money("LINHA_VALOR5") : Currency();
    for (Row& linha : composicao)
        linha.Set("LINHA_VALOR6",
                  total.IsZero() ? Currency() : Currency::Percentage(linha.Money("LINHA_VALOR5"), total));
}

constinit const Ganchos kGanchosAnexo26 = Ganchos26();

} // namespace general_balance
