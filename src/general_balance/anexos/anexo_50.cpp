#include "general_balance/anexos/anexo_50.h"

#include "general_balance/anexos/anexo_47.h"
#include "general_balance/anexos/modulos.h"
#include "platform/values/dates.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Integer},
                                    {"BENEFICIARIO", FieldType::Text, 100},
                                    {"CPF", FieldType::Text, 20},
                                    {"PROCESSO", FieldType::Text, 20},
                                    {"DATAPROCESSO", FieldType::Text, 10},
                                    {"PROCESSOINSS", FieldType::Text, 20},
                                    {"DATAPROCESSOINSS", FieldType::Text, 10}};

// The dates go as typed; the CPF as its digits.
constexpr CelulaDoAnexo kCelulas[] = {{"BENEFICIARIO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"CPF", lrf::Tag::ColunaDado, FormaDaCelula::Digitos},
                                      {"PROCESSO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"DATAPROCESSO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"PROCESSOINSS", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"DATAPROCESSOINSS", lrf::Tag::ColunaDado, FormaDaCelula::Texto}};

// Every grant needs a valid CPF and the date of its court process; the INSS's date is never looked at.
QStringList VerificaConcessoes(const Table& linhas) {
    QStringList achados;
    for (const Row& linha : linhas) {
        achados << AchadosDoCPF(linha.Text("CPF"));
        const QString data = linha.Text("DATAPROCESSO");
        if (!ParseDate(data))
            achados << "Data do processo > " + data + ", inválida";
    }
    return achados;
}

constexpr DocumentoDigitado kDocumento[] = {
    {.campos = kCampos, .celulas = kCelulas, .verificaDocumento = VerificaConcessoes}};

constexpr const char* kDocumentosImpressos[] = {"CPF"};

} // namespace

constexpr AnexoDigitado kAnexo50{.numero = "50",
                                 .numeroXml = 50,
                                 .documentos = kDocumento,
                                 .layout = ":/src/general_balance/anexos/anexo_50.layout",
                                 .documentosImpressos = kDocumentosImpressos};

constinit const Ganchos kGanchosAnexo50 = GanchosDoDigitado<kAnexo50>(Verificacao::PeloMotor);

} // namespace general_balance
