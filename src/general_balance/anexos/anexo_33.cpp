#include "general_balance/anexos/anexo_33.h"

#include "core/util/cpf_cnpj.h"
#include "core/util/text.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/xml/escritor.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCabecalho[] = {{"ENTIDADE", FieldType::Integer}};

constexpr CampoDoAnexo kCampos[] = {{"LINHA_NUMERO", FieldType::Integer},
                                    {"NUMERO_PRECATORIO", FieldType::Text, 100},
                                    {"DATA_PRECATORIO", FieldType::Date},
                                    {"REQUERENTE_CNPJ_CPF", FieldType::Text, 100},
                                    {"REQUERENTE_NOME", FieldType::Text, 100},
                                    {"REQUERIDO_CNPJ_CPF", FieldType::Text, 100},
                                    {"REQUERIDO_NOME", FieldType::Text, 100},
                                    {"BENEFICIARIO_CNPJ_CPF", FieldType::Text, 100},
                                    {"BENEFICIARIO_NOME", FieldType::Text, 100},
                                    {"VALOR_BRUTO", FieldType::Money},
                                    {"VALOR_IRRF", FieldType::Money},
                                    {"VALOR_INSS", FieldType::Money},
                                    {"VALOR_PREV", FieldType::Money},
                                    {"VALOR_LIQUIDO", FieldType::Money},
                                    {"DATA_PAGAMENTO", FieldType::Date}};

// Fourteen values and no description; the names lose their accents and the net amount is recomputed (ComAcertos).
constexpr CelulaDoAnexo kCelulas[] = {{"NUMERO_PRECATORIO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"DATA_PRECATORIO", lrf::Tag::ColunaDado, FormaDaCelula::Data},
                                      {"REQUERENTE_CNPJ_CPF", lrf::Tag::ColunaDado, FormaDaCelula::Digitos},
                                      {"REQUERENTE_NOME", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"REQUERIDO_CNPJ_CPF", lrf::Tag::ColunaDado, FormaDaCelula::Digitos},
                                      {"REQUERIDO_NOME", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"BENEFICIARIO_CNPJ_CPF", lrf::Tag::ColunaDado, FormaDaCelula::Digitos},
                                      {"BENEFICIARIO_NOME", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"VALOR_BRUTO", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro},
                                      {"VALOR_IRRF", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro},
                                      {"VALOR_INSS", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro},
                                      {"VALOR_PREV", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro},
                                      {"VALOR_LIQUIDO", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro},
                                      {"DATA_PAGAMENTO", lrf::Tag::ColunaDado, FormaDaCelula::Data}};

constexpr size_t kNomes[] = {3, 5, 7};
constexpr size_t kLiquido = 12;

Currency Liquido(const Row& linha) {
    // Money reads an empty cell as zero.
    return linha.Money("VALOR_BRUTO") - linha.Money("VALOR_IRRF") - linha.Money("VALOR_INSS") -
           linha.Money("VALOR_PREV");
}

// The writer never trusts the stored net amount: a row edited and not saved still goes right.
std::vector<lrf::Celula> ComAcertos(const Row& linha, std::vector<lrf::Celula> celulas) {
    for (const size_t nome : kNomes)
        celulas[nome].texto = RemoveAcentos(celulas[nome].texto);
    celulas[kLiquido].texto = ValorZeroPontoZero(Liquido(linha));
    return celulas;
}

// A CPF has 11 characters, a CNPJ 14; any other length is neither.
bool ValidaCPFCNPJ(const QString& documento) {
    if (documento.size() == 11)
        return ValidaCPF(documento);
    if (documento.size() == 14)
        return ValidaCNPJ(documento);
    return false;
}

// A blank party passes. The message keeps the court's backslash in "CPF\CNPJ".
QStringList VerificaPartes(const Table& linhas) {
    constexpr std::pair<const char*, const char*> kPartes[] = {
        {"REQUERENTE_CNPJ_CPF", " do requerente é inválido"},
        {"REQUERIDO_CNPJ_CPF", " do requerido é inválido"},
        {"BENEFICIARIO_CNPJ_CPF", " do beneficiário é inválido"}};
    QStringList achados;
    for (const Row& linha : linhas)
        for (const auto& [campo, fim] : kPartes) {
            const QString numero = RetiraMascara(linha.Text(campo)).trimmed();
            if (!numero.isEmpty() && !ValidaCPFCNPJ(numero))
                achados << "Linha : " + linha.Text("LINHA_NUMERO") + ", CPF\\CNPJ " + numero + QString::fromUtf8(fim);
        }
    return achados;
}

constexpr DocumentoDigitado kDocumento[] = {
    {.cabecalho = kCabecalho, .campos = kCampos, .celulas = kCelulas, .verificaDocumento = VerificaPartes}};

constexpr const char* kDocumentosImpressos[] = {"REQUERENTE_CNPJ_CPF", "REQUERIDO_CNPJ_CPF", "BENEFICIARIO_CNPJ_CPF"};

} // namespace

// Written in the order of the court order's number as text (10 before 9), not by date, the lines numbered as written;
// typed and printed in the order of the user's own line number.
constexpr AnexoDigitado kAnexo33{.numero = "33",
                                 .numeroXml = 33,
                                 .documentos = kDocumento,
                                 .campoDaOrdem = "NUMERO_PRECATORIO",
                                 .ordem = OrdemDasLinhas::ComoTexto,
                                 .campoDaDigitacao = "LINHA_NUMERO",
                                 .numeracao = Numeracao::Corrida,
                                 .celulasDaLinha = ComAcertos,
                                 .layout = ":/src/general_balance/anexos/anexo_33.layout",
                                 .documentosImpressos = kDocumentosImpressos};

constinit const Ganchos kGanchosAnexo33 = GanchosDoDigitado<kAnexo33>(Verificacao::PeloMotor);

void Calcular_ColunasXML33(Table& documento) {
    for (Row& linha : documento)
        linha.Set("VALOR_LIQUIDO", Liquido(linha));
}

} // namespace general_balance
