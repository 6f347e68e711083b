#include "general_balance/anexos/anexo_45.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Integer},
                                    {"TITULO", FieldType::Text, 100},
                                    {"VALOR", FieldType::Money},
                                    {"PERCENTUAL", FieldType::Real}};

// Both values in the fixed form, the percentage first rounded to four places.
constexpr CelulaDoAnexo kCelulas[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                      {"VALOR", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro},
                                      {"PERCENTUAL", lrf::Tag::ColunaDado, FormaDaCelula::Dinheiro}};

constexpr DocumentoDigitado kDocumentos[] = {{.campos = kCampos, .celulas = kCelulas},
                                             {.campos = kCampos, .celulas = kCelulas},
                                             {.campos = kCampos, .celulas = kCelulas}};

// Lines 4 and 10 are longer than their field and are stored, printed and written cut at 100 characters, in "através".
// Line 4 names 2019 and 2020 whatever the exercise, line 6 has the degree sign: the court's model has them so.
constexpr LinhaFixa kLinhas[] = {
    {1, 1, "TOTAL DAS DESPESAS DO FUNDEB PARA FINS DE LIMITE DO EXERCÍCIO DE {Y-1}", ""},
    {1, 2, "Mínimo de 60% do FUNDEB na Remuneração do Magistério", ""},
    {1, 3, "Máximo de 40% em Despesa com MDE, que não Remuneração do Magistério", ""},
    {1, 4,
     "Máximo de 5% não Aplicado no Exercício de 2019 (Valor a ser aplicado no 1º trimestre de 2020 através de crédito "
     "adicional)¹",
     ""},
    {2, 5, "RECURSOS RECEBIDOS DO FUNDEB EM {Y-1} QUE NÃO FORAM UTILIZADOS", ""},
    {2, 6, "DESPESAS CUSTEADAS COM O SALDO RESIDUAL DO EXERCÍCIO ANTERIOR ATÉ O 1° TRIMESTRE DE {Y}²", ""},
    {3, 7, "TOTAL DAS DESPESAS DO FUNDEB PARA FINS DE LIMITE DO EXERCÍCIO DE {Y}", ""},
    {3, 8, "Mínimo de 60% do FUNDEB na Remuneração do Magistério", ""},
    {3, 9, "Máximo de 40% em Despesa com MDE, que não Remuneração do Magistério", ""},
    {3, 10,
     "Máximo de 5% não Aplicado no Exercício de {Y} (Valor a ser aplicado no 1º trimestre de {Y+1} através de crédito "
     "adicional)¹",
     ""},
};

} // namespace

constexpr AnexoDigitado kAnexo45{.numero = "45",
                                 .numeroXml = 45,
                                 .documentos = kDocumentos,
                                 .linhasFixas = kLinhas,
                                 .layout = ":/src/general_balance/anexos/anexo_45.layout"};

constinit const Ganchos kGanchosAnexo45 = GanchosDoDigitado<kAnexo45>();

} // namespace general_balance
