#include "general_balance/anexos/anexo_42.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Integer},
                                    {"TITULO", FieldType::Text, 100},
                                    {"QTDULTIMOCENSO", FieldType::Integer},
                                    {"QTDFIMEXERCICIO", FieldType::Integer},
                                    {"FILTRO", FieldType::Text, 5}};

// The court's file has the descriptions without a single blank: "Sériesiniciaisdoensinofundamentalurbano".
constexpr CelulaDoAnexo kCelulas[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::SemEspacos},
                                      {"QTDULTIMOCENSO", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro},
                                      {"QTDFIMEXERCICIO", lrf::Tag::ColunaDado, FormaDaCelula::Inteiro}};

constexpr const char* kContagens[] = {"QTDULTIMOCENSO", "QTDFIMEXERCICIO"};
constexpr TotalDoAnexo kTotais[] = {{1, kContagens, "SOMA(2:16)"}};

constexpr DocumentoDigitado kDocumento[] = {{.campos = kCampos, .celulas = kCelulas, .totais = kTotais}};

constexpr LinhaFixa kLinhas[] = {
    {1, 1, "QUANTIDADE DE ALUNOS NA EDUCAÇÃO BÁSICA", "SOMA"},
    {1, 2, "   Creches", "SQL"},
    {1, 3, "   Pré-escola", "SQL"},
    {1, 4, "   Séries iniciais do ensino fundamental urbano", "SQL"},
    {1, 5, "   Séries iniciais do ensino fundamental rural", "SQL"},
    {1, 6, "   Séries finais do ensino fundamental urbano", "SQL"},
    {1, 7, "   Séries finais do ensino fundamental rural", "SQL"},
    {1, 8, "   Ensino fundamental em tempo integral", "SQL"},
    {1, 9, "   Ensino médio urbano", "SQL"},
    {1, 10, "   Ensino médio rural", "SQL"},
    {1, 11, "   Ensino médio em tempo integral", "SQL"},
    {1, 12, "   Ensino médio integrado à educação profissional", "SQL"},
    {1, 13, "   Educação especial", "SQL"},
    {1, 14, "   Educação indígena e quilombola", "SQL"},
    {1, 15, "   Educ. de jovens e adultos com avaliação no processo", "SQL"},
    {1, 16, "   Educ.de jovens e adultos integrados à educação profissional de nível médio.", "SQL"},
};

} // namespace

constexpr AnexoDigitado kAnexo42{.numero = "42",
                                 .numeroXml = 42,
                                 .documentos = kDocumento,
                                 .linhasFixas = kLinhas,
                                 .layout = ":/src/general_balance/anexos/anexo_42.layout"};

constinit const Ganchos kGanchosAnexo42 = GanchosDoDigitado<kAnexo42>();

} // namespace general_balance
