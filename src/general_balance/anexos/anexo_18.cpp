// Annex 18, the changes in net equity: for each kind of change (a line) the eight parts of the equity (the columns)
// and their total, from the balance of 1 January to that of 31 December, which sums the changes.
#include "general_balance/anexos/anexo_18.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCabecalho[] = {{"ENTIDADE", FieldType::Integer}};

constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Integer},
                                    {"ESPECIFICACAO", FieldType::Text, 100},
                                    {"PATRIMONIO_SOCIAL", FieldType::Money},
                                    {"AUMENTO_CAPITAL", FieldType::Money},
                                    {"RESERVA_CAPITAL", FieldType::Money},
                                    {"AVALIACAO_PATRIMONIAL", FieldType::Money},
                                    {"RESERVA_LUCRO", FieldType::Money},
                                    {"DEMAIS_RESERVAS", FieldType::Money},
                                    {"RESULTADO_ACUMULADO", FieldType::Money},
                                    {"COTA_TESOURARIA", FieldType::Money},
                                    {"TOTAL", FieldType::Money},
                                    {"FILTRO", FieldType::Text, 5}};
// The titles leave without accents.
constexpr CelulaDoAnexo kCelulas[] = {{"ESPECIFICACAO", lrf::Tag::Descricao, FormaDaCelula::SemAcentos},
                                      {"PATRIMONIO_SOCIAL", lrf::Tag::Coluna},
                                      {"AUMENTO_CAPITAL", lrf::Tag::Coluna},
                                      {"RESERVA_CAPITAL", lrf::Tag::Coluna},
                                      {"AVALIACAO_PATRIMONIAL", lrf::Tag::Coluna},
                                      {"RESERVA_LUCRO", lrf::Tag::Coluna},
                                      {"DEMAIS_RESERVAS", lrf::Tag::Coluna},
                                      {"RESULTADO_ACUMULADO", lrf::Tag::Coluna},
                                      {"COTA_TESOURARIA", lrf::Tag::Coluna},
                                      {"TOTAL", lrf::Tag::Coluna}};

// The parts of the equity, in the order of the columns; TOTAL of each line sums them.
constexpr const char* kPartes[] = {"PATRIMONIO_SOCIAL",     "AUMENTO_CAPITAL", "RESERVA_CAPITAL",
                                   "AVALIACAO_PATRIMONIAL", "RESERVA_LUCRO",   "DEMAIS_RESERVAS",
                                   "RESULTADO_ACUMULADO",   "COTA_TESOURARIA"};
constexpr const char* kColunas[] = {"PATRIMONIO_SOCIAL",     "AUMENTO_CAPITAL", "RESERVA_CAPITAL",
                                    "AVALIACAO_PATRIMONIAL", "RESERVA_LUCRO",   "DEMAIS_RESERVAS",
                                    "RESULTADO_ACUMULADO",   "COTA_TESOURARIA", "TOTAL"};
constexpr SomaDaLinha kSomas[] = {{"TOTAL", kPartes}};
constexpr TotalDoAnexo kTotais[] = {{8, kColunas, "SOMA(1:7)"}};

constexpr DocumentoDigitado kDocumento[] = {
    {.cabecalho = kCabecalho, .campos = kCampos, .celulas = kCelulas, .somasDaLinha = kSomas, .totais = kTotais}};

constexpr LinhaFixa kLinhas[] = {
    {1, 1, "Saldo Inicial em 01 de Janeiro", "SQL"},
    {1, 2, "Ajustes de Exercícios Anteriores", "SQL"},
    {1, 3, "Aumento de Capital", "SQL"},
    {1, 4, "Resultado do Exercício", "SQL"},
    {1, 5, "Constituição / Reversão de Reservas", "SQL"},
    {1, 6, "Dividendos / Juros sobre o Capital Próprio", "SQL"},
    {1, 7, "Outras Mutações", "SQL"},
    {1, 8, "Saldo Final em 31 de Dezembro", "SOMA"},
};

} // namespace

constexpr AnexoDigitado kAnexo18{.numero = "18",
                                 .numeroXml = 18,
                                 .documentos = kDocumento,
                                 .linhasFixas = kLinhas,
                                 .campoDoTitulo = "ESPECIFICACAO",
                                 .layout = ":/src/general_balance/anexos/anexo_18.layout"};

constinit const Ganchos kGanchosAnexo18 = GanchosDoDigitado<kAnexo18>();

} // namespace general_balance
