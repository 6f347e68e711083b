#include "general_balance/anexos/anexo_39.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Integer},
                                    {"TITULO", FieldType::Text, 100},
                                    {"VALOR", FieldType::Money},
                                    {"FILTRO", FieldType::Text, 5}};

constexpr CelulaDoAnexo kCelulas[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                      {"VALOR", lrf::Tag::Coluna, FormaDaCelula::Curto}};

constexpr const char* kValor[] = {"VALOR"};

// The court's plain sums: line 2 repeats line 1, line 36 adds payments to receipts, line 43 stands apart.
constexpr TotalDoAnexo kTotais[] = {
    {1, kValor, "SOMA(3:5)"},    {2, kValor, "SOMA(3:5)"},    {6, kValor, "SOMA(7:31)"},
    {32, kValor, "SOMA(33:35)"}, {36, kValor, "SOMA(37:42)"},
};

constexpr DocumentoDigitado kDocumento[] = {{.campos = kCampos, .celulas = kCelulas, .totais = kTotais}};

// Line 21 is longer than its field and is stored, printed and written cut at 100 characters, as the court has it.
constexpr LinhaFixa kLinhas[] = {
    {1, 1, "RECEITAS RECEBIDAS DO FUNDEB (CRÉDITOS BANCÁRIOS EM FAVOR DO FUNDEB)", "SOMA"},
    {1, 2, "RECEITAS CORRENTES", "SOMA"},
    {1, 3, "  Transferências de Recursos do FUNDEB", "SQL"},
    {1, 4, "  Complementação da União", "SQL"},
    {1, 5, "  Rentabilidade de Aplicação Financeira", "SQL"},
    {2, 6, "APLICAÇÕES DO FUNDEB", "SOMA"},
    {2, 7, "  Educação Básica Pública", "SQL"},
    {2, 8, "  Creches", "SQL"},
    {2, 9, "  Pré-escolar", "SQL"},
    {2, 10, "  Séries iniciais do ensino fundamental urbano", "SQL"},
    {2, 11, "  Séries iniciais do ensino fundamental rural", "SQL"},
    {2, 12, "  Séries finais do ensino fundamental urbano", "SQL"},
    {2, 13, "  Séries finais do ensino fundamental rural", "SQL"},
    {2, 14, "  Ensino fundamental em tempo integral", "SQL"},
    {2, 15, "  Ensino médio urbano", "SQL"},
    {2, 16, "  Ensino médio em tempo integral", "SQL"},
    {2, 17, "  Ensino médio integrado à educação profissional", "SQL"},
    {2, 18, "  Educação especial", "SQL"},
    {2, 19, "  Educação indígena e quilombola", "SQL"},
    {2, 20, "  Educação de jovens e adultos com avaliação no processo", "SQL"},
    {2, 21,
     "  Educação de jovens e adultos integrada à educação profissional de nível médio, com avaliação no processo",
     "SQL"},
    {2, 22, "  Edificações públicas", "SQL"},
    {2, 23, "  Treinamento de RH", "SQL"},
    {2, 24, "  Transporte escolar", "SQL"},
    {2, 25, "  Assistência a Educandos", "SQL"},
    {2, 26, "  Bolsa de estudos", "SQL"},
    {2, 27, "  Livro didático", "SQL"},
    {2, 28, "  Material de apoio pedagógico", "SQL"},
    {2, 29, "  PREVIDÊNCIA", "SQL"},
    {2, 30, "  Previdência social dos segurados", "SQL"},
    {2, 31, "  PASEP", "SQL"},
    {3, 32, "INFORMAÇÕES SOBRE RESTOS A PAGAR", "SOMA"},
    {3, 33, "  Restos a Pagar Inscritos no Exercício Processados", "SQL"},
    {3, 34, "  Restos a Pagar Inscritos no Exercício Não-Processados", "SQL"},
    {3, 35, "  Consignações Liquidadas no Exercício a Pagar", "SQL"},
    {4, 36, "FLUXO FINANCEIRO DOS RECURSOS DO FUNDEB", "SOMA"},
    {4, 37, "  Saldo Financeiro do FUNDEB em 31 Dezembro do Exercício Anterior", "SQL"},
    {4, 38, "  Ingresso de Recursos do FUNDEB no Exercício Financeiro", "SQL"},
    {4, 39, "  Pagamentos Efetuados de Restos a Pagar", "SQL"},
    {4, 40, "  Consignações do Exercício Anterior Pagos", "SQL"},
    {4, 41, "  Pagamentos Efetuados de Despesas do Exercício", "SQL"},
    {4, 42, "  Receita de Aplicação Financeira dos Recursos", "SQL"},
    {4, 43, "SALDO FINANCEIRO DO FUNDEB NO EXERCÍCIO ATUAL", "SQL"},
};

} // namespace

constexpr AnexoDigitado kAnexo39{.numero = "39",
                                 .numeroXml = 39,
                                 .documentos = kDocumento,
                                 .linhasFixas = kLinhas,
                                 .layout = ":/src/general_balance/anexos/anexo_39.layout"};

constinit const Ganchos kGanchosAnexo39 = GanchosDoDigitado<kAnexo39>();

} // namespace general_balance
