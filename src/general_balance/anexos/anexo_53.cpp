#include "general_balance/anexos/anexo_53.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

// Only the amount is currency; the four percentages are floating point.
constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Integer}, {"TITULO", FieldType::Text, 100},
                                    {"VALOR1", FieldType::Money},   {"VALOR2", FieldType::Real},
                                    {"VALOR3", FieldType::Real},    {"VALOR4", FieldType::Real},
                                    {"VALOR5", FieldType::Real},    {"FILTRO", FieldType::Text, 5}};

constexpr CelulaDoAnexo kCelulas[] = {
    {"TITULO", lrf::Tag::Descricao, FormaDaCelula::Aparado}, {"VALOR1", lrf::Tag::ColunaDado, FormaDaCelula::Curto},
    {"VALOR2", lrf::Tag::ColunaDado, FormaDaCelula::Curto},  {"VALOR3", lrf::Tag::ColunaDado, FormaDaCelula::Curto},
    {"VALOR4", lrf::Tag::ColunaDado, FormaDaCelula::Curto},  {"VALOR5", lrf::Tag::ColunaDado, FormaDaCelula::Curto}};

// Plain sums in every column, percentages too; each total reads those computed before it.
constexpr const char* kValores[] = {"VALOR1", "VALOR2", "VALOR3", "VALOR4", "VALOR5"};
constexpr TotalDoAnexo kTotais[] = {
    {28, kValores, "SOMA(30:32)"}, {29, kValores, "SOMA(30:32)"}, {18, kValores, "SOMA(20:27)"},
    {19, kValores, "SOMA(20:27)"}, {15, kValores, "SOMA(16:17)"}, {5, kValores, "SOMA(6:14)"},
    {2, kValores, "SOMA(3:4)"},    {1, kValores, "2+5+15+"},      {33, kValores, "1+18+28+"},
};

constexpr DocumentoDigitado kDocumento[] = {{.campos = kCampos, .celulas = kCelulas, .totais = kTotais}};

// The court's titles, "TÍTULOS PUBLICOS" and "Art. 9º-Aº" included.
constexpr LinhaFixa kLinhas[] = {
    {1, 1, "SEGMENTO DE RENDA FIXA - Art. 7º", "SOMA"},
    {1, 2, "  TÍTULOS PUBLICOS", "SOMA"},
    {1, 3, "    Títulos Públicos de emissão do TN (SELIC) - Art. 7º I, a", "SQL"},
    {1, 4, "    Operações Compromissadas - Art. 7º, II", "SQL"},
    {1, 5, "  FUNDOS DE INVESTIMENTOS", "SOMA"},
    {1, 6, "    Fundos 100% Títulos Públicos - Art. 7º, I, b", "SQL"},
    {1, 7, "    Fundos de índices carteira 100% Títulos Públicos - Art. 7º, I, c", "SQL"},
    {1, 8, "    Fundos referenciados em indicadores RF - Art. 7º, III, a", "SQL"},
    {1, 9, "    Fundos de índices (ETF) em indicadores títulos - Art. 7º, III, b", "SQL"},
    {1, 10, "    Fundos Renda Fixa em geral - Art. 7º, IV, a", "SQL"},
    {1, 11, "    Fundos de índices (ETF) - quaisquer indicadores - Art. 7º, IV, b", "SQL"},
    {1, 12, "    FIDCs - Aberto ou Fechado - Cota Sênior - Art. 7º, VII, a", "SQL"},
    {1, 13, "    Fundos Renda Fixa - Crédito Privado - Art. 7º, VII, b", "SQL"},
    {1, 14, "    Fundos de debêntures de infraestrutura - Art. 7º, VII, c", "SQL"},
    {1, 15, "  OUTROS", "SOMA"},
    {1, 16, "    CDB ou Poupança nos limites garantidos pelo FGC - Art. 7º, VI", "SQL"},
    {1, 17, "    Letra Imobiliária Garantida - LIG - Art. 7º, V, b", "SQL"},
    {1, 18, "SEGMENTO DE RENDA VARIÁVEL E INVESTIMENTOS ESTRUTURADOS - Art. 8º", "SOMA"},
    {1, 19, "  FUNDOS DE INVESTIMENTOS", "SOMA"},
    {1, 20, "    Fundo de Ações - Índices c/ no mínimo 50 ações - Art. 8º, I, a", "SQL"},
    {1, 21, "    ETF (Índices c/ no mínimo 50 ações) - Art. 8º, I, b", "SQL"},
    {1, 22, "    Fundos de Ações em geral - Art. 8º, II, a", "SQL"},
    {1, 23, "    ETF (Índices em geral) - Art. 8º, II, b", "SQL"},
    {1, 24, "    Fundos Multimercado - Art. 8º, III", "SQL"},
    {1, 25, "    FIPs (que atendam requisitos governança) - Art. 8º, IV, a", "SQL"},
    {1, 26, "    Fundo Imobiliário - Art. 8º, IV, b", "SQL"},
    {1, 27, "    FI Ações - Mercado de Acesso - Art. 8º, IV, c", "SQL"},
    {1, 28, "SEGMENTO DE INVESTIMENTOS NO EXTERIOR - Art. 9º-Aº", "SOMA"},
    {1, 29, "  FUNDOS", "SOMA"},
    {1, 30, "    FIC e FIC FI - Renda Fixa - Dívida Externa - Art. 9º-A, I", "SQL"},
    {1, 31, "    FIC - Aberto - Investimento no Exterior - Art. 9º-A, II", "SQL"},
    {1, 32, "    Fundos de Ações - BDR Nível I - Art. 9º-A, III", "SQL"},
    {1, 33, "TOTAL", "SOMA"},
};

} // namespace

constexpr AnexoDigitado kAnexo53{.numero = "53",
                                 .numeroXml = 53,
                                 .documentos = kDocumento,
                                 .linhasFixas = kLinhas,
                                 .layout = ":/src/general_balance/anexos/anexo_53.layout"};

constinit const Ganchos kGanchosAnexo53 = GanchosDoDigitado<kAnexo53>();

Table Cria_Tabela_XML53() {
    return DocumentoVazio(kAnexo53);
}

} // namespace general_balance
