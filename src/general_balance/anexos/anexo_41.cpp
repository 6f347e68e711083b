#include "general_balance/anexos/anexo_41.h"

#include "general_balance/anexos/modulos.h"

#include <array>

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Integer},   {"TIPO", FieldType::Text, 100},
                                    {"TITULO", FieldType::Text, 100}, {"QUANTIDADE", FieldType::Integer},
                                    {"UNIDADE", FieldType::Text, 50}, {"CONTA", FieldType::Text, 50},
                                    {"VALOR", FieldType::Money}};

// No description: the item's title is the first value, and the category is not written.
constexpr CelulaDoAnexo kCelulas[] = {{"TITULO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"QUANTIDADE", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro},
                                      {"UNIDADE", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"CONTA", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                      {"VALOR", lrf::Tag::ColunaDado, FormaDaCelula::Curto}};

constexpr VerificacaoDoAnexo kVerificacoes[] = {{"TITULO", Teste::Vazio, "título não informado"}};

constexpr DocumentoDigitado kDocumento[] = {{.campos = kCampos, .celulas = kCelulas, .verificacoes = kVerificacoes}};

// Ten lines to each category, in order: lines 1 to 10 are group 1, 11 to 20 group 2, and so on.
constexpr const char* kCategorias[] = {
    "ESCOLAS CONSTRUÍDAS/CONCLUÍDAS",     "ESCOLAS AMPLIADAS", "ESCOLAS REFORMADAS", "EQUIPAMENTOS ADQUIRIDOS",
    "VEÍCULOS DE USO ESCOLAR ADQUIRIDOS", "MÓVEIS ADQUIRIDOS",
};
constexpr int kItensPorCategoria = 10;
constexpr auto kLinhas = [] {
    std::array<LinhaFixa, std::size(kCategorias) * kItensPorCategoria> linhas{};
    for (int numero = 1; numero <= static_cast<int>(linhas.size()); ++numero) {
        const int grupo = (numero - 1) / kItensPorCategoria + 1;
        linhas[static_cast<size_t>(numero - 1)] = {grupo, numero, kCategorias[grupo - 1], ""};
    }
    return linhas;
}();

// The annex goes to the court only when some line has a quantity or a value.
bool TemItem(const Table& linhas) {
    return std::ranges::any_of(linhas, [](const Row& linha) {
        return (Currency::FromInteger(linha.Int64("QUANTIDADE")) + linha.Money("VALOR")).IsPositive();
    });
}

// A line with a title, unit, account, quantity and value carries them; any other goes as the court's placeholders, so
// that every line is there.
std::vector<lrf::Celula> ItemOuMarcadores(const Row& linha, std::vector<lrf::Celula> celulas) {
    const auto preenchido = [&](const char* campo) { return !linha.Text(campo).trimmed().isEmpty(); };
    if (preenchido("TITULO") && preenchido("UNIDADE") && preenchido("CONTA") && linha.Int64("QUANTIDADE") != 0 &&
        !linha.Money("VALOR").IsZero())
        return celulas;
    std::vector<lrf::Celula> marcadores;
    for (const char* texto : {"-", "0", "-", "-", "0.00"})
        marcadores.push_back({lrf::Tag::ColunaDado, texto});
    return marcadores;
}

} // namespace

constexpr AnexoDigitado kAnexo41{.numero = "41",
                                 .numeroXml = 41,
                                 .documentos = kDocumento,
                                 .linhasFixas = kLinhas,
                                 .campoDoTitulo = "TIPO",
                                 .numeracao = Numeracao::Corrida,
                                 .escreveSe = TemItem,
                                 .celulasDaLinha = ItemOuMarcadores,
                                 .layout = ":/src/general_balance/anexos/anexo_41.layout"};

bool BG_XML_41_Validar(Execucao& execucao, const Documentos& documentos) {
    return ValidaDigitado(execucao, kAnexo41, documentos);
}

constinit const Ganchos kGanchosAnexo41 = GanchosDoDigitado<kAnexo41>();

} // namespace general_balance
