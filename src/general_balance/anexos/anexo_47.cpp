#include "general_balance/anexos/anexo_47.h"

#include "core/util/cpf_cnpj.h"
#include "general_balance/anexos/modulos.h"
#include "platform/base/error.h"
#include "platform/files/spreadsheet/workbook.h"
#include "platform/values/number_text.h"

#include <cmath>

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Integer},   {"MATRICULA", FieldType::Text, 20},
                                    {"CPF", FieldType::Text, 20},     {"NOME", FieldType::Text, 80},
                                    {"CARGO", FieldType::Text, 80},   {"SERIE", FieldType::Text, 20},
                                    {"LOTACAO", FieldType::Text, 20}, {"VALOR", FieldType::Money}};

// Names go as stored, accents included; the CPF as its digits.
constexpr CelulaDoAnexo kCelulas[] = {
    {"MATRICULA", lrf::Tag::ColunaDado, FormaDaCelula::Texto}, {"CPF", lrf::Tag::ColunaDado, FormaDaCelula::Digitos},
    {"NOME", lrf::Tag::ColunaDado, FormaDaCelula::Texto},      {"CARGO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
    {"SERIE", lrf::Tag::ColunaDado, FormaDaCelula::Texto},     {"LOTACAO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
    {"VALOR", lrf::Tag::ColunaDado, FormaDaCelula::Curto}};

QStringList VerificaCPFs(const Table& linhas) {
    QStringList achados;
    for (const Row& linha : linhas)
        achados << AchadosDoCPF(linha.Text("CPF"));
    return achados;
}

constexpr DocumentoDigitado kDocumento[] = {
    {.campos = kCampos, .celulas = kCelulas, .verificaDocumento = VerificaCPFs}};

// A cell as a number: a number, or a text that reads as one; nothing when it is blank.
std::optional<double> NumeroDaCelula(const Worksheet& folha, int linha, int coluna) {
    const Value celula = folha.Cell(linha, coluna);
    const QString texto = celula.Text().trimmed();
    if (celula.IsNull() || texto.isEmpty())
        return std::nullopt;
    if (celula.IsNumber())
        return celula.Real();
    if (const std::optional<double> numero = ParseReal(texto))
        return numero;
    if (const std::optional<double> numero = ParseReal(texto, kPointDecimal))
        return numero;
    throw Error(QString("Linha %1, coluna %2: \"%3\" não é um número.")
                    .arg(linha)
                    .arg(QChar(u'A' + coluna - 1))
                    .arg(celula.Text()));
}

constexpr const char* kDocumentosImpressos[] = {"CPF"};

} // namespace

constexpr AnexoDigitado kAnexo47{.numero = "47",
                                 .numeroXml = 47,
                                 .documentos = kDocumento,
                                 .layout = ":/src/general_balance/anexos/anexo_47.layout",
                                 .documentosImpressos = kDocumentosImpressos};

constinit const Ganchos kGanchosAnexo47 = GanchosDoDigitado<kAnexo47>(Verificacao::PeloMotor);

QStringList AchadosDoCPF(const QString& cpf) {
    QStringList achados;
    if (cpf.isEmpty())
        achados << "CPF não informado";
    if (cpf.trimmed().size() < 11 || !ValidaCPF(cpf))
        achados << "CPF > " + cpf + ", é inválido";
    return achados;
}

Table Cria_Tabela_XML47() {
    return DocumentoVazio(kAnexo47);
}

Table ProfessoresDaPlanilhaXML47(const Worksheet& folha, int entidade) {
    Table documento = Cria_Tabela_XML47();
    // A blank cell leaves its field empty, any other gives its text as the cell holds it, whole: the court's file
    // would carry a text cut at the field's width without a word.
    const auto texto = [&](int linha, int coluna, const char* campo) {
        const QString celula = folha.Cell(linha, coluna).Text();
        const int largura = documento.Fields()[*documento.Fields().Find(campo)].width;
        if (largura > 0 && celula.trimmed().size() > largura)
            throw Error(QString("Linha %1, coluna %2: o texto tem %3 caracteres, e o campo %4 aceita %5.")
                            .arg(linha)
                            .arg(QChar(u'A' + coluna - 1))
                            .arg(celula.trimmed().size())
                            .arg(campo)
                            .arg(largura));
        return celula.trimmed().isEmpty() ? QString() : celula;
    };
    int numero = 0;
    for (int linha = 1; linha <= folha.RowCount(); ++linha) {
        if (folha.Cell(linha, 1).Text().trimmed() == u"Matrícula")
            continue;
        const std::optional<double> cpf = NumeroDaCelula(folha, linha, 2);
        const std::optional<double> valor = NumeroDaCelula(folha, linha, 7);
        // Imported rows carry the header that the court's old import gave them, "Anexo - 47" included.
        documento.Append({{"ENTIDADE", entidade},
                          {"ANEXO_NUMERO", 47},
                          {"ANEXO_DESCRICAO", "Anexo - 47"},
                          {"ANEXO_TIPO", 3},
                          {"GRUPO_NUMERO", 1},
                          {"GRUPO_DESCRICAO", "Grupo 1"},
                          {"NUMERO", ++numero},
                          {"MATRICULA", texto(linha, 1, "MATRICULA")},
                          {"CPF", cpf ? QString("%1").arg(std::llround(*cpf), 11, 10, QChar(u'0')) : QString()},
                          {"NOME", texto(linha, 3, "NOME")},
                          {"CARGO", texto(linha, 4, "CARGO")},
                          {"SERIE", texto(linha, 5, "SERIE")},
                          {"LOTACAO", texto(linha, 6, "LOTACAO")},
                          {"VALOR", valor ? Currency::FromDouble(*valor) : Currency()}});
    }
    if (documento.IsEmpty())
        throw Error("A primeira folha não tem nenhum profissional: nada foi importado.");
    return documento;
}

} // namespace general_balance
