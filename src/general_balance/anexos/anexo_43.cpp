#include "general_balance/anexos/anexo_43.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCamposG1[] = {{"NUMERO", FieldType::Integer},     {"TITULO", FieldType::Text, 100},
                                      {"ATOLEGAL", FieldType::Text, 20},  {"DTPUBLICACAO", FieldType::Text, 20},
                                      {"NRODIARIO", FieldType::Text, 20}, {"LOCPUBLICACAO", FieldType::Text, 100}};
constexpr CampoDoAnexo kCamposG2[] = {{"NUMERO", FieldType::Integer},
                                      {"TITULO", FieldType::Text, 150},
                                      {"PENINDICE", FieldType::Real},
                                      {"ULTINDICE", FieldType::Real}};
constexpr CampoDoAnexo kCamposG3[] = {{"NUMERO", FieldType::Integer},
                                      {"TITULO", FieldType::Text, 125},
                                      {"ANOANTERIOR", FieldType::Real},
                                      {"ANOCORRENTE", FieldType::Real}};
constexpr CampoDoAnexo kCamposG4[] = {{"NUMERO", FieldType::Integer}, {"TITULO", FieldType::Text, 100},
                                      {"NRO", FieldType::Integer},    {"PERC_PROF_TOTAL", FieldType::Real},
                                      {"NROMAR", FieldType::Integer}, {"NRONOV", FieldType::Integer},
                                      {"TOT", FieldType::Integer},    {"FILTRO", FieldType::Text, 5}};

constexpr CelulaDoAnexo kCelulasG1[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                        {"ATOLEGAL", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                        {"DTPUBLICACAO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                        {"NRODIARIO", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
                                        {"LOCPUBLICACAO", lrf::Tag::ColunaDado, FormaDaCelula::Texto}};
constexpr CelulaDoAnexo kCelulasG2[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                        {"PENINDICE", lrf::Tag::ColunaDado, FormaDaCelula::Curto},
                                        {"ULTINDICE", lrf::Tag::ColunaDado, FormaDaCelula::Curto}};
constexpr CelulaDoAnexo kCelulasG3[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                        {"ANOANTERIOR", lrf::Tag::ColunaDado, FormaDaCelula::Curto},
                                        {"ANOCORRENTE", lrf::Tag::ColunaDado, FormaDaCelula::Curto}};
// TOT is kept and summed but not written.
constexpr CelulaDoAnexo kCelulasG4[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                        {"NRO", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro},
                                        {"PERC_PROF_TOTAL", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro},
                                        {"NROMAR", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro},
                                        {"NRONOV", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro}};

constexpr VerificacaoDoAnexo kVerificacoesG1[] = {
    {"ATOLEGAL", Teste::Vazio, "ato legal, não informado"},
    {"NRODIARIO", Teste::Vazio, "número do Diário Oficial, não informado"},
    {"LOCPUBLICACAO", Teste::Vazio, "local de Publicação, não informado"},
    {"DTPUBLICACAO", Teste::Vazio, "data da publicação, não informada"},
    {"DTPUBLICACAO", Teste::DataInvalida, "data da publicação > {valor}, é inválida"},
};

// One positive index anywhere in group 2 is enough.
QStringList IndicesZerados(const Table& linhas) {
    const bool algumIndice = std::ranges::any_of(
        linhas, [](const Row& linha) { return linha.Real("PENINDICE") > 0 || linha.Real("ULTINDICE") > 0; });
    if (algumIndice)
        return {};
    return {"Todos os valores do G2 - ÍNDICE DE DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA (IDEB), estão zerados"};
}

constexpr const char* kProfessores[] = {"NRO", "PERC_PROF_TOTAL", "NROMAR", "NRONOV", "TOT"};
constexpr TotalDoAnexo kTotaisG4[] = {{16, kProfessores, "17+18+"}};

// Group 4 stores ANEXO_TIPO 4, as the suite's documents have it.
constexpr DocumentoDigitado kDocumentos[] = {
    {.campos = kCamposG1, .celulas = kCelulasG1, .verificacoes = kVerificacoesG1},
    {.campos = kCamposG2, .celulas = kCelulasG2, .verificaDocumento = IndicesZerados},
    {.campos = kCamposG3, .celulas = kCelulasG3},
    {.campos = kCamposG4, .celulas = kCelulasG4, .tipo = 4, .totais = kTotaisG4},
};

// Line 4 is longer than its field and is stored, printed and written without its closing parenthesis.
constexpr LinhaFixa kLinhas[] = {
    {1, 1, "Lei Municipal de Criação do FUNDEB", ""},
    {1, 2, "Lei Municipal do Plano de Carreira e Remuneração dos Profissionais da Educação Básica", ""},
    {1, 3, "Lei Municipal do Piso Salarial Profissional dos Profissionais da Educação Escolar Pública", ""},
    {1, 4, "Lei de Criação do Conselho de Acompanhamento e o Controle Social do FUNDEB (Lei 11.494/2007, Art. 24)", ""},
    {1, 5, "Decreto de nomeação dos membros do Conselho", ""},
    {1, 6, "Decreto que designou o Secretário de Educação como Gestor do FUNDEB", ""},
    {2, 7, "IDEB Nacional", ""},
    {2, 8, "IDEB Estadual", ""},
    {2, 9, "IDEB do Município", ""},
    {2, 10, "Escola do Município Com Maior IDEB (Informar o Nome em Notas Explicativas)", ""},
    {2, 11, "Escola do Município Com Menor IDEB (Informar o Nome em Notas Explicativas)", ""},
    {3, 12, "Piso Salarial Nacional", ""},
    {3, 13,
     "Vencimento Inicial Básico do Profissional do Magistério Público da Educação Básica do Município - Nível "
     "Infantil",
     ""},
    {3, 14,
     "Vencimento Inicial Básico do Profissional do Magistério Público da Educação Básica do Município - Nível "
     "Ensino Fundamental",
     ""},
    {3, 15, "Vencimento Inicial Básico do Profissional do Magistério Público da Educação Básica do Município - Leigo",
     ""},
    {4, 16, "NÚMERO DE PROFESSORES COM VÍNCULO COM A ADMINISTRAÇÃO PÚBLICA MUNICIPAL", "SOMA"},
    {4, 17, "    Número de Professores Concursados (Permanentes)", "SQL"},
    {4, 18, "    Número de Professores Convocados (Temporários)", "SQL"},
};

} // namespace

constexpr AnexoDigitado kAnexo43{.numero = "43",
                                 .numeroXml = 43,
                                 .documentos = kDocumentos,
                                 .linhasFixas = kLinhas,
                                 .layout = ":/src/general_balance/anexos/anexo_43.layout"};

constinit const Ganchos kGanchosAnexo43 = GanchosDoDigitado<kAnexo43>(Verificacao::PeloMotor);

} // namespace general_balance
