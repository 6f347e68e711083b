#include "general_balance/anexos/anexo_46.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Integer},
                                    {"TITULO", FieldType::Text, 100},
                                    {"VALOR", FieldType::Money},
                                    {"DECRETO", FieldType::Text, 20},
                                    {"DTPUBLICACAO", FieldType::Text, 20}};

// The title is the first value, not a description; the decree's date is free text, written as typed.
constexpr CelulaDoAnexo kCelulas[] = {{"TITULO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"VALOR", lrf::Tag::ColunaDado, FormaDaCelula::Curto},
                                      {"DECRETO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"DTPUBLICACAO", lrf::Tag::ColunaDado, FormaDaCelula::Texto}};

constexpr DocumentoDigitado kDocumento[] = {{.campos = kCampos, .celulas = kCelulas}};

// The annex goes to the court only when an item has a positive amount; then every item goes, zeros too.
bool TemValorPositivo(const Table& linhas) {
    return std::ranges::any_of(linhas, [](const Row& linha) { return linha.Money("VALOR").IsPositive(); });
}

} // namespace

constexpr AnexoDigitado kAnexo46{.numero = "46",
                                 .numeroXml = 46,
                                 .documentos = kDocumento,
                                 .numeracao = Numeracao::ComoDigitada,
                                 .escreveSe = TemValorPositivo,
                                 .layout = ":/src/general_balance/anexos/anexo_46.layout"};

constinit const Ganchos kGanchosAnexo46 = GanchosDoDigitado<kAnexo46>();

} // namespace general_balance
