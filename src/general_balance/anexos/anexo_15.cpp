// Annex 15, the funded debt: each contract with its law, creditor and value, and the movement of the year from the
// balance carried over (A) through the contractions, updates and capitalisations to the amortisations, charges and
// book redemptions (B to G). Each group is written when its document holds lines of the entity, whatever the other.
#include "general_balance/anexos/anexo_15.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCabecalho[] = {{"ENTIDADE", FieldType::Integer}};

constexpr CampoDoAnexo kCamposInterna[] = {
    {"NUMERO", FieldType::Integer},      {"LEI", FieldType::Text, 100},       {"CONTRATO", FieldType::Text, 100},
    {"CREDOR", FieldType::Text, 100},    {"VALOR", FieldType::Money},         {"A_SALDO_ANTERIOR", FieldType::Money},
    {"B_CONTRATACAO", FieldType::Money}, {"C_ATUALIZACAO", FieldType::Money}, {"D_CAPITALIZACAO", FieldType::Money},
    {"E_AMORTIZACAO", FieldType::Money}, {"F_PAGAMENTOS", FieldType::Money},  {"G_RESGATE", FieldType::Money}};
// The external debt keeps its currency after the creditor.
constexpr CampoDoAnexo kCamposExterna[] = {
    {"NUMERO", FieldType::Integer},         {"LEI", FieldType::Text, 100},       {"CONTRATO", FieldType::Text, 100},
    {"CREDOR", FieldType::Text, 100},       {"MOEDA", FieldType::Money},         {"VALOR", FieldType::Money},
    {"A_SALDO_ANTERIOR", FieldType::Money}, {"B_CONTRATACAO", FieldType::Money}, {"C_ATUALIZACAO", FieldType::Money},
    {"D_CAPITALIZACAO", FieldType::Money},  {"E_AMORTIZACAO", FieldType::Money}, {"F_PAGAMENTOS", FieldType::Money},
    {"G_RESGATE", FieldType::Money}};

constexpr CelulaDoAnexo kCelulasInterna[] = {
    {"LEI", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"CONTRATO", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"CREDOR", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"VALOR", lrf::Tag::Coluna},
    {"A_SALDO_ANTERIOR", lrf::Tag::Coluna},
    {"B_CONTRATACAO", lrf::Tag::Coluna},
    {"C_ATUALIZACAO", lrf::Tag::Coluna},
    {"D_CAPITALIZACAO", lrf::Tag::Coluna},
    {"E_AMORTIZACAO", lrf::Tag::Coluna},
    {"F_PAGAMENTOS", lrf::Tag::Coluna},
    {"G_RESGATE", lrf::Tag::Coluna},
};
constexpr CelulaDoAnexo kCelulasExterna[] = {
    {"LEI", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"CONTRATO", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"CREDOR", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
    {"MOEDA", lrf::Tag::Coluna},
    {"VALOR", lrf::Tag::Coluna},
    {"A_SALDO_ANTERIOR", lrf::Tag::Coluna},
    {"B_CONTRATACAO", lrf::Tag::Coluna},
    {"C_ATUALIZACAO", lrf::Tag::Coluna},
    {"D_CAPITALIZACAO", lrf::Tag::Coluna},
    {"E_AMORTIZACAO", lrf::Tag::Coluna},
    {"F_PAGAMENTOS", lrf::Tag::Coluna},
    {"G_RESGATE", lrf::Tag::Coluna},
};

constexpr DocumentoDigitado kDocumentos[] = {
    {.cabecalho = kCabecalho, .campos = kCamposInterna, .celulas = kCelulasInterna},
    {.cabecalho = kCabecalho, .campos = kCamposExterna, .celulas = kCelulasExterna},
};

} // namespace

// The contracts are typed one by one: no fixed lines.
constexpr AnexoDigitado kAnexo15{.numero = "15",
                                 .numeroXml = 15,
                                 .documentos = kDocumentos,
                                 .escrita = EscritaDosGrupos::CadaUm,
                                 .layout = ":/src/general_balance/anexos/anexo_15.layout"};

constinit const Ganchos kGanchosAnexo15 = GanchosDoDigitado<kAnexo15>();

} // namespace general_balance
