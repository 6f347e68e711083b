#include "general_balance/anexos/anexo_40.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCamposG1[] = {{"NUMERO", FieldType::Integer},
                                      {"TITULO", FieldType::Text, 100},
                                      {"QUANTIDADE", FieldType::Integer},
                                      {"VALOR", FieldType::Money},
                                      {"FILTRO", FieldType::Text, 5}};
constexpr CampoDoAnexo kCamposG2[] = {{"NUMERO", FieldType::Integer}, {"TITULO", FieldType::Text, 100},
                                      {"PISO", FieldType::Money},     {"BASICO", FieldType::Money},
                                      {"MEDIA", FieldType::Money},    {"FILTRO", FieldType::Text, 5}};
constexpr CampoDoAnexo kCamposDaDespesa[] = {{"NUMERO", FieldType::Integer},
                                             {"TITULO", FieldType::Text, 100},
                                             {"VALOR", FieldType::Money},
                                             {"FILTRO", FieldType::Text, 5}};

// Every value is a colunaDado; the amounts of groups 1 and 2 in the fixed form, those of 3 and 4 in the text form.
constexpr CelulaDoAnexo kCelulasG1[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                        {"QUANTIDADE", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro},
                                        {"VALOR", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro}};
constexpr CelulaDoAnexo kCelulasG2[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                        {"PISO", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro},
                                        {"BASICO", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro},
                                        {"MEDIA", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro}};
constexpr CelulaDoAnexo kCelulasDaDespesa[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                               {"VALOR", lrf::Tag::ColunaDado, FormaDaCelula::Curto}};

constexpr const char* kPessoal[] = {"QUANTIDADE", "VALOR"};
constexpr const char* kRemuneracao[] = {"PISO", "BASICO", "MEDIA"};
constexpr const char* kValor[] = {"VALOR"};

// Plain sums, as the court has them: line 13 adds the three averages.
constexpr TotalDoAnexo kTotaisG1[] = {{1, kPessoal, "SOMA(2:12)"}};
constexpr TotalDoAnexo kTotaisG2[] = {{13, kRemuneracao, "SOMA(14:16)"}};
constexpr TotalDoAnexo kTotaisG3[] = {{17, kValor, "SOMA(18:32)"}};
constexpr TotalDoAnexo kTotaisG4[] = {{35, kValor, "36+37+"}};

constexpr DocumentoDigitado kDocumentos[] = {
    {.campos = kCamposG1, .celulas = kCelulasG1, .totais = kTotaisG1},
    {.campos = kCamposG2, .celulas = kCelulasG2, .totais = kTotaisG2},
    {.campos = kCamposDaDespesa, .celulas = kCelulasDaDespesa, .totais = kTotaisG3},
    {.campos = kCamposDaDespesa, .celulas = kCelulasDaDespesa, .tipo = 4, .totais = kTotaisG4},
};

// The titles of lines 4 and 6 stand as the court gives them.
constexpr LinhaFixa kLinhas[] = {
    {1, 1, "Remuneração dos Profissionais do Magistério da Educação Básica", "SOMA"},
    {1, 2, "   Docentes habilitados Nível Superior (LDB, Art. 62)", "SQL"},
    {1, 3, "   Docentes habilitados Nível Médio (LDB, Art. 62)", "SQL"},
    {1, 4, "   Docentes Leigos (até 12/2007 - LDB, Art. 87, § 4º", "SQL"},
    {1, 5, "   Diretores de escolas", "SQL"},
    {1, 6, "   Administradores esdoruvos", "SQL"},
    {1, 7, "   Técnicos de planejamento escolar", "SQL"},
    {1, 8, "   Inspetores de ensino", "SQL"},
    {1, 9, "   Supervisores educacionais", "SQL"},
    {1, 10, "   Orientadores educacionais", "SQL"},
    {1, 11, "   Substitutos eventuais", "SQL"},
    {1, 12, "   Encargos sociais (parcela do empregador)", "SQL"},
    {2, 13, "Remuneração Média dos Profissionais do Magistério da Educação Básica", "SOMA"},
    {2, 14, "   De Nível Superior", "SQL"},
    {2, 15, "   De Nível Médio", "SQL"},
    {2, 16, "   Leigos", "SQL"},
    {3, 17, "Outras Despesas com Manutenção e Desenvolvimento da Educação Básica", "SOMA"},
    {3, 18, "   Escolas construídas/concluídas", "SQL"},
    {3, 19, "   Escolas ampliadas", "SQL"},
    {3, 20, "   Escolas reformadas", "SQL"},
    {3, 21, "   Unidades de equipamentos adquiridos (relacionar à parte no Subanexo 56.1)", "SQL"},
    {3, 22, "   Profissionais da educação básica capacitados", "SQL"},
    {3, 23, "   Pessoal técnico/administrativo da educação básica (pagos)", "SQL"},
    {3, 24, "   Veículos de uso escolar adquiridos", "SQL"},
    {3, 25, "   Veículos de uso escolar (mantidos e/ou alugados)", "SQL"},
    {3, 26, "   Serviços de conservação e limpeza", "SQL"},
    {3, 27, "   Serviços de segurança/ vigilância", "SQL"},
    {3, 28, "   Despesas com energia, água e telefone", "SQL"},
    {3, 29, "   Estudos ou pesquisas realizadas (relacionar à parte)", "SQL"},
    {3, 30, "   Módulos de material didático/escolar/adquirido/distribuído", "SQL"},
    {3, 31, "   Aquisição de material de consumo", "SQL"},
    {3, 32, "   Outras (especificar em Notas Explicativas)", "SQL"},
    {4, 33, "Total das Receitas do FUNDEB", "SQL"},
    {4, 34, "60% de Aplicação Mínima na Remuneração dos Profissionais da Educação Básica", "SQL"},
    {4, 35, "TOTAL PAGO NA REMUNERAÇÃO DOS PROFISSIONAIS DA EDUCAÇÃO BÁSICA", "SOMA"},
    {4, 36, "   Valor Anual das Despesas com Remuneração dos Profissionais do Magistério", "SQL"},
    {4, 37, "   Pagamento de Abono (Se Houver)", "SQL"},
};

} // namespace

constexpr AnexoDigitado kAnexo40{.numero = "40",
                                 .numeroXml = 40,
                                 .documentos = kDocumentos,
                                 .linhasFixas = kLinhas,
                                 .layout = ":/src/general_balance/anexos/anexo_40.layout"};

constinit const Ganchos kGanchosAnexo40 = GanchosDoDigitado<kAnexo40>();

} // namespace general_balance
