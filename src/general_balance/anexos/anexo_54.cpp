#include "general_balance/anexos/anexo_54.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

// NUMERO is text in this annex alone.
constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Text, 20},
                                    {"DATAATO", FieldType::Date},
                                    {"ATOLEGAL", FieldType::Text, 10},
                                    {"ACORDOPARCELAMENTO", FieldType::Integer},
                                    {"MONTANTEPARCELADO", FieldType::Money},
                                    {"QTDEPARCELA", FieldType::Integer},
                                    {"VALORPARCELA", FieldType::Money},
                                    {"QTEPARCELAPAGAS", FieldType::Integer},
                                    {"QTDEPARCELAVENCER", FieldType::Integer},
                                    {"INDICEATUALIZACAO", FieldType::Text, 50},
                                    {"TAXAJUROS", FieldType::Real},
                                    {"SALDOREMANESCENTE", FieldType::Money}};

// The correction index, though a text, takes the amounts' form: empty is "0.00", a comma becomes a point. An untyped
// count is an empty element.
constexpr CelulaDoAnexo kCelulas[] = {{"DATAATO", lrf::Tag::ColunaDado, FormaDaCelula::Data},
                                      {"ATOLEGAL", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"ACORDOPARCELAMENTO", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro},
                                      {"MONTANTEPARCELADO", lrf::Tag::ColunaDado, FormaDaCelula::Curto},
                                      {"QTDEPARCELA", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro},
                                      {"VALORPARCELA", lrf::Tag::ColunaDado, FormaDaCelula::Curto},
                                      {"QTEPARCELAPAGAS", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro},
                                      {"QTDEPARCELAVENCER", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro},
                                      {"INDICEATUALIZACAO", lrf::Tag::ColunaDado, FormaDaCelula::Curto},
                                      {"TAXAJUROS", lrf::Tag::ColunaDado, FormaDaCelula::Curto},
                                      {"SALDOREMANESCENTE", lrf::Tag::ColunaDado, FormaDaCelula::Curto}};

constexpr DocumentoDigitado kDocumento[] = {{.campos = kCampos, .celulas = kCelulas}};

} // namespace

// Ordered by the agreement's line as text: 1, 10, 2.
constexpr AnexoDigitado kAnexo54{.numero = "54",
                                 .numeroXml = 54,
                                 .documentos = kDocumento,
                                 .ordem = OrdemDasLinhas::ComoTexto,
                                 .numeracao = Numeracao::ComoDigitada,
                                 .layout = ":/src/general_balance/anexos/anexo_54.layout"};

constinit const Ganchos kGanchosAnexo54 = GanchosDoDigitado<kAnexo54>();

} // namespace general_balance
