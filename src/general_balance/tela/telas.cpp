#include "general_balance/tela/telas.h"

#include "general_balance/anexos/anexo_01.h"
#include "general_balance/tela/ganchos.h"
#include "general_balance/tela/ganchos_12_a_31.h"
#include "general_balance/tela/ganchos_calculados.h"
#include "general_balance/tela/ganchos_despesa.h"
#include "general_balance/tela/ganchos_digitados.h"
#include "general_balance/tela/ganchos_digitados2.h"
#include "general_balance/tela/ganchos_orcamento.h"
#include "general_balance/tela/ganchos_restos.h"

namespace general_balance::tela {
namespace {

using enum Abertura;
using enum TipoDoCampo;
using enum Edicao;
using enum ModoDaGrade;
using enum Impressao;

// Positions 0 to 5 of most typed documents: entity, annex and group, never shown.
#define CABECALHO                                                                                \
    {0, "ENTIDADE", Inteiro, "", 0, Oculta}, {1, "ANEXO_NUMERO", Inteiro, "", 0, Oculta},        \
        {2, "ANEXO_DESCRICAO", Texto, "", 0, Oculta}, {3, "ANEXO_TIPO", Inteiro, "", 0, Oculta}, \
        {4, "GRUPO_NUMERO", Inteiro, "", 0, Oculta}, {                                           \
        5, "GRUPO_DESCRICAO", Texto, "", 0, Oculta                                               \
    }

// ---- 01
constexpr Coluna k01[] = {CABECALHO,
                          {6, "LINHA_NUMERO", Inteiro, "Nr", 30},
                          {7, "LINHA_NOME", Texto, "Nome", 200},
                          {8, "LINHA_RG", Texto, "RG", 100},
                          {9, "LINHA_CPF", Texto, "CPF", 100},
                          {10, "LINHA_ENDERECO", Texto, "Endereço", 390},
                          {11, "LINHA_TELEFONE", Texto, "Telefone", 100},
                          {12, "LINHA_EMAIL", Texto, "Email", 190},
                          {13, "LINHA_CARGO_TIPO", Texto, "Tipo de Responsável", 160, Sim, TiposDeResponsavel},
                          {14, "LINHA_CARGO", Texto, "Cód.TCE do Tipo", 160},
                          {15, "LINHA_PERIODO", Texto, "Período do Cargo", 150}};
constexpr Grupo kGrupos01[] = {{"Cadastro dos Responsáveis", k01, PorPosicao}};

// ---- 05
constexpr Coluna k05G1[] = {{0, "ENTIDADE", Inteiro, "", 0, Oculta},
                            {1, "LINHA", Inteiro, "Linha", 50, TravadaForaDaSoma},
                            {2, "TITULO", Texto, "Título", 350, TravadaForaDaSoma},
                            {3, "VALORCOLUNA1", Moeda, "Apoio Financeiro (Lei nº 14.041/2020)", 200},
                            {4, "VALORCOLUNA2", Moeda, "Aux. Finan. (LC nº 173/2020, art. 5, I, b)", 210},
                            {5, "VALORCOLUNA3", Moeda, "Aux. Finan. (LC nº 173/2020, art. 5, II, b)", 210},
                            {6, "VALORCOLUNA4", Moeda, "Rec. fed. vinc. ação orç. federal 21C0 (COVID-19)", 250},
                            {7, "VALORCOLUNA5", Moeda, "Auxílio Cultura (Lei nº 14.017/2020)", 200},
                            {8, "VALORCOLUNA6", Moeda, "Outros Recursos federais destinados ao COVID-19", 250},
                            {9, "VALORCOLUNA7", Moeda, "Total de Recursos federais destinados ao COVID-19 (a)", 270},
                            {10, "VALORCOLUNA8", Moeda, "Recursos estaduais destinados ao COVID-19 (b)", 250},
                            {11, "VALORCOLUNA9", Moeda, "Recursos próprios destinados ao COVID-19 (c)", 250},
                            {12, "VALORCOLUNA10", Moeda, "Total Geral (a + b + c)", 150, TravadaForaDaSoma},
                            {13, "FILTRO", Texto, "", 0, Oculta}};
constexpr Coluna k05Programas[] = {
    {0, "ENTIDADE", Inteiro, "", 0, Oculta},
    {1, "LINHA", Inteiro, "Linha", 50},
    {2, "TITULO_PROGRAMA", Texto, "Código e Descrição do Programa de Trabalho", 500},
    {3, "TITULO_PROJATIV", Texto, "Código e Descrição do Projeto-Atividade (Ação Orçamentária)", 500}};
constexpr Grupo kGrupos05[] = {
    {"G1 - CONTROLE DE RECURSOS COM A COVID-19", k05G1},
    {"G2 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - APOIO FINANCEIRO (LEI Nº 14.041/2020)", k05Programas},
    {"G3 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - AUXÍLIO FINANCEIRO (LC Nº 173/2020, ART. 5, I, B)", k05Programas},
    {"G4 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - AUXÍLIO FINANCEIRO (LC Nº 173/2020, ART. 5, II, B)", k05Programas},
    {"G5 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - AUXÍLIO CULTURA (LEI Nº 14.017/2020)", k05Programas},
    {"G6 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - RECURSO FEDERAL VINCULADO A AÇÃO ORÇAMENTÁRIA FEDERAL 21C0 "
     "(COVID-19)",
     k05Programas},
    {"G7 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - OUTROS RECURSOS FEDERAIS DESTINADAS AO COVID-19", k05Programas},
    {"G8 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - RECURSOS ESTADUAIS DESTINADOS AO COVID-19", k05Programas},
    {"G9 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - RECURSOS PRÓPRIOS DESTINADOS AO COVID-19", k05Programas}};
constexpr int kTravadas05[] = {1, 2, 12};

// ---- 10
constexpr Coluna k10[] = {{0, "ENTIDADE", Inteiro, "", 0, Oculta},
                          {1, "LINHA", Inteiro, "Linha", 50, TravadaForaDaSoma},
                          {2, "DESCRICAO", Texto, "Título", 300, TravadaForaDaSoma},
                          {3, "VALOR", Moeda, "Valor", 120},
                          {4, "PERCENTUAL", Real, "% Percentual", 80, TravadaForaDaSoma},
                          {5, "FILTRO", Texto, "", 0, Oculta}};
constexpr Grupo kGrupos10[] = {
    {"Subanexo do Demonstrativo de Créditos Adicionais - Cálculo do Saldo da Margem Orçamentária Autorizada", k10}};
constexpr int kTravadas10[] = {1, 2, 4};

// ---- 12
constexpr Coluna k12[] = {{0, "CODIGO", Inteiro, "", 0, Oculta},
                          {1, "EMPRESA", Inteiro, "Entidade", 0, SoNoConsolidado},
                          {2, "EXERCICIO", Inteiro, "", 0, Oculta},
                          {3, "FONGRUPO", Texto, "", 0, Oculta},
                          {4, "FONCODIGO", Texto, "Fonte (Foncodigo) - F2", 120},
                          {5, "VINGRUPO", Texto, "", 0, Oculta},
                          {6, "VALOR_RECEITA", Moeda, "Arrecadação Orçamentária (a)"},
                          {7, "VALOR_DEDUCAO", Moeda, "Dedução (b)"},
                          {8, "SALDO", Moeda, "Saldo (c = a - b)", 0, Calculada}};
constexpr Grupo kGrupos12[] = {
    {"XML 12 - Anexo 13 - Balanço Financeiro - Anexo com informações de arrecadação e dedução", k12}};

// ---- 15
constexpr Coluna k15G1[] = {{0, "ENTIDADE", Inteiro, "", 0, Oculta},
                            {1, "NUMERO", Inteiro, "Linha", 50},
                            {2, "LEI", Texto, "Lei (Número e Data)", 60},
                            {3, "CONTRATO", Texto, "Contrato", 80},
                            {4, "CREDOR", Texto, "Credor", 120},
                            {5, "VALOR", Moeda, "Valor", 100},
                            {6, "A_SALDO_ANTERIOR", Moeda, "Saldo Exerc.Anterior (A)"},
                            {7, "B_CONTRATACAO", Moeda, "Contratação (B)         "},
                            {8, "C_ATUALIZACAO", Moeda, "Atualização (C)         "},
                            {9, "D_CAPITALIZACAO", Moeda, "Capitalização (D)       "},
                            {10, "E_AMORTIZACAO", Moeda, "Amortização (E)         "},
                            {11, "F_PAGAMENTOS", Moeda, "Pgto Encargos (F)       "},
                            {12, "G_RESGATE", Moeda, "Resgate Escritural (G)  "}};
constexpr Coluna k15G2[] = {{0, "ENTIDADE", Inteiro, "", 0, Oculta},
                            {1, "NUMERO", Inteiro, "Linha", 50},
                            {2, "LEI", Texto, "Lei (Número e Data)", 70},
                            {3, "CONTRATO", Texto, "Contrato", 80},
                            {4, "CREDOR", Texto, "Credor", 120},
                            {5, "MOEDA", Moeda, "Moeda (Real/Dólar)", 100},
                            {6, "VALOR", Moeda, "Valor", 100},
                            {7, "A_SALDO_ANTERIOR", Moeda, "Saldo Exerc.Anterior (A)  "},
                            {8, "B_CONTRATACAO", Moeda, "Contratação/Encampação (B)"},
                            {9, "C_ATUALIZACAO", Moeda, "Atualização (C)           "},
                            {10, "D_CAPITALIZACAO", Moeda, "Capitalização (D)         "},
                            {11, "E_AMORTIZACAO", Moeda, "Amortização (E)           "},
                            {12, "F_PAGAMENTOS", Moeda, "Pgto Encargos (F)         "},
                            {13, "G_RESGATE", Moeda, "Resgate Escritural (G)    "}};
constexpr Grupo kGrupos15[] = {{"G1 - Dívida Fundada Interna", k15G1, PorPosicao},
                               {"G2 - Dívida Fundada Externa", k15G2, PorPosicao}};

// ---- 16
constexpr Coluna k16[] = {{0, "ENTIDADE", Inteiro, "", 0, Oculta},
                          {1, "NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                          {2, "TITULO", Texto, "Descrição", 250, TravadaForaDaSoma},
                          {3, "SALDO_ANTERIOR", Moeda, "Saldo do exercício {Y-1}", 120},
                          {4, "INSCRICAO", Moeda, "Movimento do exercício - Inscrição", 180},
                          {5, "BAIXAPGTO", Moeda, "Movimento do exercício - Baixa por pagto", 200},
                          {6, "BAIXACANC", Moeda, "Movimento do exercício - Baixa por cancelamento", 250},
                          {7, "TOTAL", Moeda, "Saldo para o exercício {Y+1}", 150, TravadaForaDaSoma},
                          {8, "FILTRO", Texto, "", 0, Oculta}};
constexpr Grupo kGrupos16[] = {{"Anexo 17 - Demonstrativo da Dívida Flutuante", k16}};
constexpr int kTravadas16[] = {1, 2, 7};

// ---- 18
constexpr Coluna k18[] = {{0, "ENTIDADE", Inteiro, "", 0, Oculta},
                          {1, "NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                          {2, "ESPECIFICACAO", Texto, "Especificação", 250, TravadaForaDaSoma},
                          {3, "PATRIMONIO_SOCIAL", Moeda, "Patr. Social/Capital Social", 150},
                          {4, "AUMENTO_CAPITAL", Moeda, "Adiant. para Aum. de capital (AFAC)", 200},
                          {5, "RESERVA_CAPITAL", Moeda, "Reservas de capital", 100},
                          {6, "AVALIACAO_PATRIMONIAL", Moeda, "Ajust. de aval. Patrimonial"},
                          {7, "RESERVA_LUCRO", Moeda, "Reservas de Lucros"},
                          {8, "DEMAIS_RESERVAS", Moeda, "Demais Reservas"},
                          {9, "RESULTADO_ACUMULADO", Moeda, "Resultados Acumulados"},
                          {10, "COTA_TESOURARIA", Moeda, "Ações/Cotas em Tesouraria"},
                          {11, "TOTAL", Moeda, "Total", 0, TravadaForaDaSoma},
                          {12, "FILTRO", Texto, "", 0, Oculta}};
constexpr Grupo kGrupos18[] = {{"Mutações do Patrimônio Líquido", k18}};
constexpr int kTravadas18[] = {1, 2, 11};

// ---- 19
constexpr Coluna k19[] = {CABECALHO,
                          {6, "LINHA_NUMERO", Inteiro, "Nr.", 0, Travada},
                          {7, "LINHA_CATEGORIA", Texto, "Categoria", 0, Travada},
                          {8, "LINHA_DESCRICAO", Texto, "Título", 0, Travada},
                          {9, "LINHA_VALOR1", Moeda, "Orçada                    "},
                          {10, "LINHA_VALOR2", Moeda, "Arrecadada                "},
                          {11, "LINHA_VALOR3", Moeda, "Para Mais                 "},
                          {12, "LINHA_VALOR4", Moeda, "Para Menos                "}};
constexpr Grupo kGrupos19[] = {
    {"Anexo 38 - Comparativo da Receita Orçada com a Arrecadada - Consolidado - do Exercício Anterior", k19,
     PorPosicao}};
constexpr int kTravadas19[] = {6, 7, 8};

// ---- 26
constexpr Coluna k26G1[] = {CABECALHO,
                            {6, "LINHA_NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                            {7, "LINHA_DESCRICAO", Texto, "Ações", 300, TravadaForaDaSoma},
                            {8, "LINHA_DATALEI", DataEmTexto, "Data da Lei"},
                            {9, "LINHA_NROLEI", Texto, "Número da Lei"},
                            {10, "LINHA_VALOR1", Moeda, "Valores Ações"},
                            {11, "LINHA_VALOR2", Moeda, "Valores Obtidos"},
                            {12, "FILTRO", Texto, "", 0, Oculta}};
constexpr Coluna k26G2[] = {CABECALHO,
                            {6, "LINHA_NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                            {7, "LINHA_DESCRICAO", Texto, "Movimentação da Dívida Ativa", 300, TravadaForaDaSoma},
                            {8, "LINHA_VALOR1", Moeda, "Valor"},
                            {9, "FILTRO", Texto, "", 0, Oculta}};
constexpr Coluna k26G3[] = {
    CABECALHO,
    {6, "LINHA_NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
    {7, "LINHA_DESCRICAO", Texto, "Composição do Saldo da Dívida Ativa", 200, TravadaForaDaSoma},
    {8, "LINHA_VALOR1", Moeda, "Principal", 60},
    {9, "LINHA_VALOR2", Moeda, "Correção Monetária"},
    {10, "LINHA_VALOR3", Moeda, "Multa"},
    {11, "LINHA_VALOR4", Moeda, "Juros"},
    {12, "LINHA_VALOR5", Moeda, "Total", 60, TravadaForaDaSoma},
    {13, "LINHA_VALOR6", Moeda, "%", 0, TravadaForaDaSoma},
    {14, "FILTRO", Texto, "", 0, Oculta}};
constexpr Grupo kGrupos26[] = {{"G1 - Ações", k26G1},
                               {"G2 - Movimentação da dívida ativa", k26G2},
                               {"G3 - Composição do saldo de dívida ativa", k26G3}};
constexpr int kTravadas26[] = {6, 7, 12, 13};

// ---- 33
constexpr Coluna k33[] = {{0, "ENTIDADE", Inteiro, "", 0, Oculta},
                          {1, "LINHA_NUMERO", Inteiro, "Linha"},
                          {2, "NUMERO_PRECATORIO", Texto, "Nº do Precatório", 80},
                          {3, "DATA_PRECATORIO", Data, "Data do Precatório"},
                          {4, "REQUERENTE_CNPJ_CPF", Texto, "Requerente - CNPJ/CPF", 120},
                          {5, "REQUERENTE_NOME", Texto, "Requerente - Nome"},
                          {6, "REQUERIDO_CNPJ_CPF", Texto, "Requerido - CNPJ/CPF", 120},
                          {7, "REQUERIDO_NOME", Texto, "Requerido - Nome"},
                          {8, "BENEFICIARIO_CNPJ_CPF", Texto, "Beneficiário - CNPJ/CPF", 120},
                          {9, "BENEFICIARIO_NOME", Texto, "Beneficiário - Nome"},
                          {10, "VALOR_BRUTO", Moeda, "Valor Bruto Pago"},
                          {11, "VALOR_IRRF", Moeda, "Valor Retido - IRRF"},
                          {12, "VALOR_INSS", Moeda, "Valor Previdência - INSS"},
                          {13, "VALOR_PREV", Moeda, "Valor Previdência Própria - INSS"},
                          {14, "VALOR_LIQUIDO", Moeda, "Valor Pago Líquido", 0, Travada},
                          {15, "DATA_PAGAMENTO", Data, "Data do Pagto"}};
constexpr Grupo kGrupos33[] = {{"Relação dos precatórios pagos em ordem cronológica", k33, PorPosicao}};
constexpr int kTravadas33[] = {14};

// ---- 34
constexpr Coluna k34[] = {{0, "ENTIDADE", Inteiro, "", 0, Oculta},
                          {1, "LINHA", Inteiro, "Linha", 50, Travada},
                          {2, "CONTA", Texto, "Conta", 100},
                          {3, "DESCRICAO", Texto, "Descrição", 250, Travada},
                          {4, "SALDO_ANTERIOR", Moeda, "Saldo anterior", 120},
                          {5, "ENT_INCORPORACOES", Moeda, "Incorporações", 120},
                          {6, "ENT_AQUISICOES", Moeda, "Aquisições", 120},
                          {7, "SAI_DEPRECIACOES", Moeda, "Depreciações", 120},
                          {8, "SAI_BAIXAS", Moeda, "Baixas", 120},
                          {9, "SALDO_ATUAL", Moeda, "Saldo atual", 120, Travada}};
constexpr Grupo kGrupos34[] = {{"Demonstrativo Sintético da Movimentação de Bens Patrimoniais", k34, PorPosicao}};
constexpr int kTravadas34[] = {1, 3, 9};

// ---- 39, 42, 53: a numbered title and values.
constexpr Coluna k39[] = {CABECALHO,
                          {6, "NUMERO", Inteiro, "Número", 0, TravadaForaDaSoma},
                          {7, "TITULO", Texto, "Título", 400, TravadaForaDaSoma},
                          {8, "VALOR", Moeda, "Valor", 100},
                          {9, "FILTRO", Texto, "", 0, Oculta}};
constexpr Grupo kGrupos39[] = {{"Demonstrativo dos Resultados Financeiros do Exercício", k39}};
constexpr int kTravadas67[] = {6, 7};

// ---- 40
constexpr Coluna k40G1[] = {CABECALHO,
                            {6, "NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                            {7, "TITULO", Texto, "Título", 400, TravadaForaDaSoma},
                            {8, "QUANTIDADE", Quantidade, "Quantidade", 100},
                            {9, "VALOR", Moeda, "Despesa realizada no ano exceto abono", 200},
                            {10, "FILTRO", Texto, "", 0, Oculta}};
constexpr Coluna k40G2[] = {CABECALHO,
                            {6, "NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                            {7, "TITULO", Texto, "Título", 350, TravadaForaDaSoma},
                            {8, "PISO", Moeda, "Piso Salarial", 150},
                            {9, "BASICO", Moeda, "Vencimento básico (PCC)", 150},
                            {10, "MEDIA", Moeda, "Remuneração média", 150},
                            {11, "FILTRO", Texto, "", 0, Oculta}};
constexpr Coluna k40G3[] = {CABECALHO,
                            {6, "NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                            {7, "TITULO", Texto, "Título", 400, TravadaForaDaSoma},
                            {8, "VALOR", Moeda, "Despesa realizada no ano", 200},
                            {9, "FILTRO", Texto, "", 0, Oculta}};
constexpr Grupo kGrupos40[] = {{"G1 - Remuneração dos profissionais do magistério da educação básica", k40G1},
                               {"G2 - Remuneração média dos profissionais do magistério da educação básica", k40G2},
                               {"G3 - Outras despesas com manutenção e desenvolvimento da educação básica", k40G3},
                               {"G4 - Quadro resumo", k40G3}};

// ---- 41
constexpr Coluna k41[] = {CABECALHO,
                          {6, "NUMERO", Inteiro, "Linha", 50},
                          {7, "TIPO", Texto, "Tipo", 300},
                          {8, "TITULO", Texto, "Título", 300},
                          {9, "QUANTIDADE", Quantidade, "Quantidade", 100},
                          {10, "UNIDADE", Texto, "Unidade de medida", 100},
                          {11, "CONTA", Texto, "Conta Contábil", 100},
                          {12, "VALOR", Moeda, "Valor", 100}};
constexpr Grupo kGrupos41[] = {{"Subanexo do Demonstrativo das Aplicações do FUNDEB", k41, PorPosicao}};

// ---- 42
constexpr Coluna k42[] = {CABECALHO,
                          {6, "NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                          {7, "TITULO", Texto, "Título", 400, TravadaForaDaSoma},
                          {8, "QTDULTIMOCENSO", Quantidade, "Número de Alunos - Último censo", 200},
                          {9, "QTDFIMEXERCICIO", Quantidade, "Número de Alunos - final do exercício", 200},
                          {10, "FILTRO", Texto, "", 0, Oculta}};
constexpr Grupo kGrupos42[] = {{"Número de Alunos na Educação Básica", k42}};

// ---- 43
constexpr Coluna k43G1[] = {CABECALHO,
                            {6, "NUMERO", Inteiro, "Linha", 50, Travada},
                            {7, "TITULO", Texto, "Título", 500, Travada},
                            {8, "ATOLEGAL", Texto, "Ato Legal", 100},
                            {9, "DTPUBLICACAO", DataEmTexto, "Data Publicação", 100},
                            {10, "NRODIARIO", Digitos, "Número do Diário Oficial", 150},
                            {11, "LOCPUBLICACAO", Texto, "Local de Publicação", 150}};
constexpr Coluna k43G2[] = {CABECALHO,
                            {6, "NUMERO", Inteiro, "Linha", 50, Travada},
                            {7, "TITULO", Texto, "Título", 400, Travada},
                            {8, "PENINDICE", Real, "Penúltimo Índice", 100},
                            {9, "ULTINDICE", Real, "Último Índice", 100}};
constexpr Coluna k43G3[] = {CABECALHO,
                            {6, "NUMERO", Inteiro, "Linha", 50, Travada},
                            {7, "TITULO", Texto, "Título", 800, Travada},
                            {8, "ANOANTERIOR", Real, "{Y-1}", 50},
                            {9, "ANOCORRENTE", Real, "{Y}", 50}};
constexpr Coluna k43G4[] = {CABECALHO,
                            {6, "NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                            {7, "TITULO", Texto, "Título", 600, TravadaForaDaSoma},
                            {8, "NRO", Quantidade, "Em {Y-1}", 200},
                            {9, "PERC_PROF_TOTAL", Real, "% (número de professores/total)", 200},
                            {10, "NROMAR", Quantidade, "Em Março de {Y}", 200},
                            {11, "NRONOV", Quantidade, "Em Novembro de {Y}", 200},
                            {12, "TOT", Inteiro, "", 0, Oculta},
                            {13, "FILTRO", Texto, "", 0, Oculta}};
constexpr Grupo kGrupos43[] = {
    {"G1 - Instrumentos normativos", k43G1, PorPosicao},
    {"G2 - Índice de desenvolvimento da educação básica (IDEB)", k43G2, PorPosicao},
    {"G3 - Piso salarial profissional para os profissionais do magistério público da educação básica", k43G3,
     PorPosicao},
    {"G4 - Especificação dos números de professores", k43G4}};

// ---- 45
constexpr Coluna k45Largo[] = {CABECALHO,
                               {6, "NUMERO", Inteiro, "Linha", 50, Travada},
                               {7, "TITULO", Texto, "Título", 700, Travada},
                               {8, "VALOR", Moeda, "Valor", 150},
                               {9, "PERCENTUAL", Real, "Percentual", 150}};
constexpr Coluna k45G3[] = {CABECALHO,
                            {6, "NUMERO", Inteiro, "Linha", 50, Travada},
                            {7, "TITULO", Texto, "Título", 500, Travada},
                            {8, "VALOR", Moeda, "Valor", 150},
                            {9, "PERCENTUAL", Real, "Percentual", 150}};
constexpr Grupo kGrupos45[] = {
    {"G1 - CONTROLE DO SALDO RESIDUAL DO FUNDEB EXERCÍCIO ANTERIOR", k45Largo, PorPosicao},
    {"G2 - CONTROLE DA UTILIZAÇÃO DE RECURSOS NO EXERCÍCIO", k45Largo, PorPosicao},
    {"G3 - CONTROLE DO SALDO RESIDUAL DO FUNDEB PARA O EXERCÍCIO SEGUINTE", k45G3, PorPosicao}};

// ---- 46
constexpr Coluna k46[] = {CABECALHO,
                          {6, "NUMERO", Inteiro, "Linha", 50},
                          {7, "TITULO", Texto, "Título", 350},
                          {8, "VALOR", Moeda, "Valor", 150},
                          {9, "DECRETO", Texto, "Decreto nº", 150},
                          {10, "DTPUBLICACAO", DataEmTexto, "Data de Publicação", 150}};
constexpr Grupo kGrupos46[] = {{"Subanexo do Demonstrativo do Saldo Residual dos Recursos do FUNDEB", k46, PorPosicao}};

// ---- 47
constexpr Coluna k47[] = {CABECALHO,
                          {6, "NUMERO", Inteiro, "Linha", 50},
                          {7, "MATRICULA", Texto, "Matrícula", 300},
                          {8, "CPF", Texto, "CPF", 200},
                          {9, "NOME", Texto, "Nome", 200},
                          {10, "CARGO", Texto, "Cargo", 200},
                          {11, "SERIE", Texto, "Série/Turma", 200},
                          {12, "LOTACAO", Texto, "Lotação", 200},
                          {13, "VALOR", Moeda, "Total da Remuneração", 200}};
constexpr Grupo kGrupos47[] = {
    {"Demonstrativo Analítico dos Profissionais do Magistério do Ensino Básico", k47, PorPosicao}};

// ---- 49
constexpr Coluna k49G1[] = {CABECALHO,
                            {6, "NUMERO", Inteiro, "Linha", 50, Travada},
                            {7, "TITULO", Texto, "Título", 450, Travada},
                            {8, "PERCENTUAL", Real, "Percentual", 150},
                            {9, "VALOR", Moeda, "Valor", 150}};
constexpr Coluna k49Demais[] = {CABECALHO,
                                {6, "NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                                {7, "TITULO", Texto, "Título", 400, TravadaForaDaSoma},
                                {8, "VALOR", Moeda, "Valor", 150},
                                {9, "FILTRO", Texto, "", 0, Oculta}};
constexpr Grupo kGrupos49[] = {
    {"G1 - LIMITE DA DESPESA ADMINISTRATIVA", k49G1, PorPosicao},
    {"G2 - RECEITA PREVISTA PARA CUSTEIO ADMINISTRATIVO (PORTARIA MF Nº 464/18, ART. 51)", k49Demais},
    {"G3 - RESULTADO DA ADMINISTRAÇÃO", k49Demais},
    {"G4 - CONTROLE DA RESERVA ADMINISTRATIVA (PORTARIA MPS Nº 402/08, ART. 15, III³ E PORTARIA MF Nº 464/18, ART. "
     "51, § 3º)",
     k49Demais}};

// ---- 50
constexpr Coluna k50[] = {CABECALHO,
                          {6, "NUMERO", Inteiro, "Linha", 50},
                          {7, "BENEFICIARIO", Texto, "Beneficiário", 300},
                          {8, "CPF", Texto, "CPF", 100},
                          {9, "PROCESSO", Texto, "Número do processo TCE/MS", 150},
                          {10, "DATAPROCESSO", DataEmTexto, "Data do processo TCE/MS", 150},
                          {11, "PROCESSOINSS", Texto, "Número do processo INSS", 150},
                          {12, "DATAPROCESSOINSS", DataEmTexto, "Data do processo INSS", 150}};
constexpr Grupo kGrupos50[] = {{"Demonstrativo dos Processos de Concessão de Benefícios pelo RPPS", k50, PorPosicao}};

// ---- 51
constexpr Coluna k51[] = {CABECALHO,
                          {6, "NUMERO", Inteiro, "Linha", 50, Travada},
                          {7, "TITULO", Texto, "G1 - Receitas Previdênciárias", 400, Travada},
                          {8, "VALOR1", Moeda, "Previsão Inicial", 150},
                          {9, "VALOR2", Moeda, "Previsão Atualizada", 150},
                          {10, "VALOR3", Moeda, "Receitas Realizadas", 150},
                          {11, "VALOR4", Moeda, "Instância Administrativa", 200},
                          {12, "VALOR5", Moeda, "Instância Judicial", 200}};
constexpr Grupo kGrupos51[] = {
    {"Avaliação do Desempenho da Receita Previdenciária em Relação à Previsão", k51, PorPosicao}};

// ---- 52
constexpr Coluna k52[] = {CABECALHO,
                          {6, "APLICACAO", Texto, "Aplicação", 50, Travada},
                          {7, "CODIGOBANCO", Texto, "Código do Banco", 100, Travada},
                          {8, "NOMEBANCO", Texto, "Nome", 120, Travada},
                          {9, "CODIGOAGENCIA", Texto, "Código da Agência", 100, Travada},
                          {10, "NUMEROCONTA", Texto, "Número da conta", 100, Travada},
                          {11, "TIPOCONTA", Texto, "Tipo da conta", 100, Travada},
                          {12, "NUMERO", Inteiro, "Linha", 50, Travada},
                          {13, "TITULO", Texto, "G1 - Itens", 400, Travada},
                          {14, "DESCRICAO", Texto, "Descrição", 400}};
constexpr Grupo kGrupos52[] = {{"Avaliação de Desempenho das Aplicações Financeiras", k52, PorPosicao}};
constexpr int kTravadas52[] = {6, 7, 8, 9, 10, 11, 12, 13};

// ---- 53
constexpr Coluna k53[] = {CABECALHO,
                          {6, "NUMERO", Inteiro, "Linha", 50, TravadaForaDaSoma},
                          {7, "TITULO", Texto, "Título", 400, TravadaForaDaSoma},
                          {8, "VALOR1", Moeda, "Valor Aplicado", 150},
                          {9, "VALOR2", Real, "% Sobre total recursos", 150},
                          {10, "VALOR3", Real, "Limite inferior (%)", 150},
                          {11, "VALOR4", Real, "Estratégia alvo (%)", 150},
                          {12, "VALOR5", Real, "Limite superior (%)", 150},
                          {13, "FILTRO", Texto, "", 0, Oculta}};
constexpr Grupo kGrupos53[] = {{"Subanexo da Avaliação de Desempenho das Aplicações Financeiras", k53}};

// ---- 54
constexpr Coluna k54[] = {CABECALHO,
                          {6, "NUMERO", Texto, "Linha", 50},
                          {7, "DATAATO", Data, "Data Ato Legal", 100},
                          {8, "ATOLEGAL", Texto, "Nº Ato legal", 300},
                          {9, "ACORDOPARCELAMENTO", Inteiro, "Acordo de parcelamento", 150},
                          {10, "MONTANTEPARCELADO", Moeda, "Montante parcelado", 150},
                          {11, "QTDEPARCELA", Quantidade, "Quantidade das parcelas", 150},
                          {12, "VALORPARCELA", Moeda, "Valor das parcelas", 150},
                          {13, "QTEPARCELAPAGAS", Quantidade, "Parcelas pagas", 150},
                          {14, "QTDEPARCELAVENCER", Quantidade, "Parcelas a vencer", 150},
                          {15, "INDICEATUALIZACAO", Texto, "Índice de atualização", 150},
                          {16, "TAXAJUROS", Real, "Taxa de juros", 150},
                          {17, "SALDOREMANESCENTE", Moeda, "Saldo Remanescente", 150}};
constexpr Grupo kGrupos54[] = {
    {"Parcelamento de Contribuições devidas pelo Ente \u2013 Parte Patronal", k54, PorPosicao}};

// ---- 188
constexpr Coluna k188G1[] = {CABECALHO,
                             {6, "FUNCAO", Texto, "Função [F2]", 300},
                             {7, "SUBFUNCAO", Texto, "SubFunção [F3]", 300},
                             {8, "DETALHE", Texto, "G1 - Especificação", 300},
                             {9, "VALOR1", Moeda, "Passagem e Locomoção", 120},
                             {10, "VALOR2", Moeda, "Serviços de Consultoria", 120},
                             {11, "VALOR3", Moeda, "Operações especiais", 120},
                             {12, "VALOR4", Moeda, "Outros Serv. Terceiros - PF", 120},
                             {13, "VALOR5", Moeda, "Obras e Instalações", 120},
                             {14, "VALOR6", Moeda, "", 0, Oculta}};
constexpr Coluna k188G2[] = {CABECALHO,
                             {6, "DESCRICAO", Texto, "Relação de obras em Andamento\\Paralisadas", 400},
                             {7, "DESCRICAO2", Texto, "Órgão Executor", 400},
                             {8, "DESCRICAO3", Texto, "Situação Física (A/P) (1)", 300},
                             {9, "DESCRICAO4", Texto, "Endereço", 300},
                             {10, "DESCRICAO5", Texto, "Empresa", 300},
                             {11, "PERCENTUAL", Real, "% Executado da Obra", 300},
                             {12, "DESCRICAO6", Texto, "Nº do Processo", 300},
                             {13, "DESCRICAO7", Texto, "Nº do Contrato", 300},
                             {14, "VALOR2", Moeda, "Valor Atual (Desembolsado)", 300}};
constexpr Grupo kGrupos188[] = {{"G1 - Especificação", k188G1, PorPosicao},
                                {"Relação das obras em andamento", k188G2, PorPosicao}};

// ---- Texts of the annexes computed on request.
constexpr auto kRecalcular = ", já existe, deseja recalcular ?";

constexpr Importacao kImportacao19{
    .rotulo = "Selecione o arquivo no formato txt para importação",
    .tipo = "Arquivos Texto",
    .extensao = "txt",
    .arquivo = "BG_ANEXO_38_{Y-1}.txt",
    .pergunta = "Importação do txt BG_ANEXO_38 !\nAtenção! Os dados anteriores do XML 19 serão excluídos!\n"
                "Confirma importação da XML do exercício anterior ?",
    .leiaute = "Arquivo texto, uma linha por receita:\n"
               "colunas 1 a 10: número da linha\n"
               "colunas 11 a 24: categoria (1.0.0.0.00.0.0)\n"
               "colunas 25 a 110: descrição\n"
               "colunas 111 a 123, 124 a 136, 137 a 149 e 150 a 162: orçada, arrecadada, para mais, para menos",
    .sucesso = "Importação realizada com Sucesso!"};

constexpr Importacao kImportacao47{
    .rotulo = "Selecione o arquivo no formato xls para importação",
    .tipo = "Arquivos Excel",
    .extensao = "xls",
    .arquivo = "BG_47_{Y-1}.xls",
    .pergunta = "Importação da planilha Demonstrativo Analítico dos Profissionais do Magistério do Ensino Básico !\n"
                "Atenção! Os dados anteriores do XML 47 serão excluídos!\nConfirma importação da planilha ?",
    .leiaute = "Planilha, primeira folha, uma linha por profissional:\n"
               "coluna 1: matrícula (a linha de título \"Matrícula\" é ignorada)\n"
               "coluna 2: CPF (número)\n"
               "colunas 3 a 6: nome, cargo, série/turma, lotação\n"
               "coluna 7: total da remuneração (número)",
    .sucesso = "Arquivo Salvo com Sucesso!",
    .guarda = true};

// ---- Conference columns of the computed annexes.
constexpr ColunaDeConferencia kConf02[] = {{1, "Nr.", 30}, {7, "Descrição", 500}, {8, "Valor", 155}};
constexpr ColunaDeConferencia kConf04[] = {{8, "Código", 44},       {9, "Especificação", 437}, {10, "Projetos", 110},
                                           {11, "Atividades", 110}, {12, "Total", 110},        {13, "Ordinário", 110},
                                           {14, "Vinculado", 110}};
constexpr ColunaDeConferencia kConf07[] = {{6, "Nr.", 44},          {8, "Título", 545},     {9, "Orçada", 110},
                                           {10, "Arrecadada", 110}, {11, "Para Mais", 110}, {12, "Para Menos", 110}};
constexpr ColunaDeConferencia kConf08[] = {
    {6, "Nr.", 44},     {8, "Título", 545},     {9, "Cred.Orc.e Suplem", 110}, {10, "Crédito especial", 110},
    {11, "Total", 110}, {12, "Realizada", 110}, {13, "Diferença", 110}};
constexpr ColunaDeConferencia kConf09[] = {{5, "UO", 60},
                                           {6, "Função", 45},
                                           {7, "Subfunção", 55},
                                           {8, "Programa", 60},
                                           {9, "Projeto/Atividade", 90},
                                           {10, "Elemento", 81},
                                           {11, "Fonte de recurso", 90},
                                           {12, "Classificação", 71},
                                           {16, "Dotaçao Inicial", 94},
                                           {17, "Superávit Financeiro - Suplementação", 192},
                                           {18, "Exc.Arrecadação - Suplementação", 173},
                                           {19, "Abertura de Créditos - Suplementação", 237},
                                           {20, "Abertura de Créditos - Anulação", 167},
                                           {21, "Abertura de Créditos - Operação de Crédito", 225},
                                           {22, "Dotação Final", 110}};
constexpr ColunaDeConferencia kConf10[] = {
    {1, "Nr.", 30}, {2, "Título", 360}, {3, "Valor", 140}, {4, "Percentual", 90}};
constexpr ColunaDeConferencia kConf11[] = {{7, "Nr.", 30},
                                           {8, "Título", 430},
                                           {9, "Prev Inic (a) / Dot Inic (e) / Insc Ant (a)", 196},
                                           {10, "Prev Atual (b) / Dot Atual (f) / Insc Atual (b)", 218},
                                           {11, "Rec Real (c) / Desp Emp (g) / Liquidados (c)", 218},
                                           {12, "Saldo (d) = (c-b) / Desp Liqu (h) / Pagos (d)", 215},
                                           {13, "Desp Pagas (i) / Cancelados (e)", 164},
                                           {14, "Saldo Dotac (j) = (f - g) / Saldo (f) = (a + b - c - e)", 245}};
constexpr ColunaDeConferencia kConf12[] = {{6, "Nr.", 30},
                                           {7, "Título", 508},
                                           {8, "{Y} / Receita Orçamentária (a)", 165},
                                           {9, "{Y-1} / Deduções da Receita Orçamentária (b)", 230},
                                           {10, "Saldo (c) = (a - b)", 131},
                                           {11, "Receita Orçamentária (d)", 141},
                                           {12, "Deduções da Receita Orçamentária (e)", 195},
                                           {13, "Saldo (f) = (d - e)", 150}};
constexpr ColunaDeConferencia kConf13[] = {{7, "Nr.", 30}, {8, "Título", 508}, {9, "{Y}", 165}, {10, "{Y-1}", 165}};
constexpr ColunaDeConferencia kConf14[] = {{6, "Nr.", 30}, {8, "Título", 508}, {9, "{Y}", 165}, {10, "{Y-1}", 165}};
#define RESTOS_6_A_9                                                  \
    {6, "Nr.", 30}, {7, "Empenho", 60}, {8, "Data de Emissão", 90}, { \
        9, "Unidade Gestora", 90                                      \
    }
#define RESTOS_11_A_13                                                     \
    {11, "Programa de trabalho", 125}, {12, "Natureza da despesa", 110}, { \
        13, "Fonte de recurso", 90                                         \
    }
#define RESTOS_17_A_19                                              \
    {17, "RP Não processados", 110}, {18, "RP processados", 110}, { \
        19, "RP total", 110                                         \
    }
constexpr ColunaDeConferencia kConf20[] = {RESTOS_6_A_9,
                                           {10, "Descr. Unidade Gestora", 125},
                                           RESTOS_11_A_13,
                                           {14, "Desc. Fonte de recurso", 165},
                                           {15, "Credor - CNPJ/CPF", 90},
                                           {16, "Credor - Nome", 265},
                                           RESTOS_17_A_19,
                                           {20, "Pagto - Tipo", 80},
                                           {21, "Pagto - Número", 90},
                                           {22, "Pagto - Data", 70}};
constexpr ColunaDeConferencia kConf21[] = {RESTOS_6_A_9,
                                           {10, "Descr. Unidade Gestora", 125},
                                           RESTOS_11_A_13,
                                           {14, "Desc. Fonte de recurso", 165},
                                           {15, "Credor - CNPJ/CPF", 90},
                                           {16, "Credor - Nome", 265},
                                           RESTOS_17_A_19,
                                           {20, "Amparo - Tipo", 77},
                                           {21, "Amparoo - Número/Ano", 121}};
constexpr ColunaDeConferencia kConf22[] = {RESTOS_6_A_9,
                                           {10, "Descr. Unidade Gestora", 125},
                                           RESTOS_11_A_13,
                                           {14, "Desc. Fonte de recurso", 165},
                                           {15, "Credor - CNPJ/CPF", 90},
                                           {16, "Credor - Nome", 265},
                                           RESTOS_17_A_19};
constexpr ColunaDeConferencia kConf23[] = {RESTOS_6_A_9,
                                           {10, "Descr. Unidade Gestora", 190},
                                           RESTOS_11_A_13,
                                           {14, "Desc. Fonte de recurso", 350},
                                           {15, "Credor - CNPJ/CPF", 100},
                                           {16, "Credor - Nome", 260},
                                           RESTOS_17_A_19};
constexpr ColunaDeConferencia kConf25[] = {RESTOS_6_A_9,
                                           {10, "Descr. Unidade Gestora", 190},
                                           RESTOS_11_A_13,
                                           {14, "Desc. Fonte de recurso", 350},
                                           {15, "Credor - CNPJ/CPF", 100},
                                           {16, "Credor - Nome", 260},
                                           RESTOS_17_A_19,
                                           {20, "Pagto - Tipo", 80},
                                           {21, "Pagto - Número", 90},
                                           {22, "Pagto - Data", 70}};
constexpr ColunaDeConferencia kConf27[] = {{6, "Nr.", 30},
                                           {7, "Conta", 90},
                                           {8, "Unidade gestora", 88},
                                           {9, "Banco", 47},
                                           {10, "Agência", 55},
                                           {11, "Conta Corrente", 85},
                                           {12, "Tipo Conta", 60},
                                           {13, "Fonte de recurso", 102},
                                           {14, "Descrição", 180},
                                           {15, "Saldos Bancários - Em 31/12/{Y-1}", 180},
                                           {16, "Saldos Bancários - Em 31/12/{Y}", 180}};
constexpr ColunaDeConferencia kConf28[] = {
    {6, "Conta", 84}, {7, "Nome", 670}, {8, "Nr.", 30}, {9, "Titulo", 300}, {10, "Valor", 110}};
constexpr ColunaDeConferencia kConf35[] = {{6, "Nr.", 30},
                                           {7, "Código", 70},
                                           {8, "Titulo", 470},
                                           {9, "Saldo Anterior - Devedor", 130},
                                           {10, "Saldo Anterior - Credor", 130},
                                           {11, "Movimento - Devedor", 130},
                                           {12, "Movimento - Credor", 130},
                                           {13, "Saldo Atual - Devedor", 130},
                                           {14, "Saldo Atual - Credor", 130}};
constexpr ColunaDeConferencia kConf70[] = {{6, "Nr.", 30},
                                           {8, "Título", 500},
                                           {9, "Elemento e despesa", 128},
                                           {10, "Modalidade de aplicação", 128},
                                           {11, "Grupo de despesa", 128},
                                           {12, "Categoria econômica", 128}};

constexpr Conferencia Linhas(std::span<const ColunaDeConferencia> colunas) {
    return {.colunas = colunas};
}
constexpr Conferencia PorGrupo(std::span<const ColunaDeConferencia> colunas) {
    return {.grupo = true, .colunas = colunas};
}
constexpr Conferencia Fiscal(const char* mensagem) {
    return {.linha = FiltroDeLinha::Nenhum, .mensagem = mensagem};
}

constexpr auto kConferenciaRreo08 =
    "Para conferência dos valores, acesse módulo principal => LC 101 =>  Opção STN => RREO => Anexo VIII - "
    "Demonstrativo das receitas e despesas com \nmanutenção e desenvolvimento do ensino, informe o bimestre de "
    "referência = 6 - Novembro - Dezembro";
constexpr auto kImpressaoRreo08 = "Acesse Módulo principal => LC 101 => RREO => Anexo VIII - Demonstrativo das "
                                  "Receitas e Despesas com Manutenção e Desenvolvimento do Ensino";

// One row per annex, in the order of the court's lists.
const TelaDoAnexo kTelas[] = {
    {.numero = "01",
     .abertura = Responsaveis,
     .grupos = kGrupos01,
     .inserir = true,
     .excluir = true,
     .textos = {", já existe, deseja sincronizar dados dos responsáveis ?",
                "Aguarde sincronizando dados...XML 01 - Cadastro dos Responsáveis (Digitado).."},
     .impressao = DoGuardado,
     .ganchos = kGanchosDaTela01},
    {.numero = "02", .impressao = Modulo, .conferencia = PorGrupo(kConf02), .ganchos = kGanchosDaTela02},
    {.numero = "04",
     .impressao = Modulo,
     .conferencia = {.campoDaLinha = "LINHA_SUBFUNCAO", .colunas = kConf04},
     .ganchos = kGanchosDaTela04},
    {.numero = "05",
     .abertura = Digitado,
     .grupos = kGrupos05,
     .quadros = true,
     .travadas = kTravadas05,
     .impressao = DoGuardado,
     .ganchos = kGanchosDaTela05},
    {.numero = "07", .impressao = Modulo, .conferencia = Linhas(kConf07), .ganchos = kGanchosDaTela07},
    {.numero = "08", .impressao = Modulo, .conferencia = Linhas(kConf08), .ganchos = kGanchosDaTela08},
    {.numero = "09",
     .impressao = DoGuardado,
     .conferencia = {.campoDaLinha = "UNIDADEORC", .linha = FiltroDeLinha::UmaVez, .colunas = kConf09},
     .ganchos = kGanchosDaTela09},
    {.numero = "10",
     .abertura = Recalculado,
     .grupos = kGrupos10,
     .travadas = kTravadas10,
     .textos = {kRecalcular,
                "Aguarde recalculando...XML 10 - Subanexo do Demonstrativo de Créditos Adicionais - Cálculo do Saldo "
                "da Margem Orçamentária Autorizada...",
                "Aguarde calculando...XML 10 - Subanexo do Demonstrativo de Créditos Adicionais - Cálculo do Saldo da "
                "Margem Orçamentária Autorizada..."},
     .impressao = DoGuardado,
     .conferencia = {.campoDaLinha = "LINHA", .colunas = kConf10},
     .ganchos = kGanchosDaTela10},
    {.numero = "11", .impressao = Modulo, .conferencia = PorGrupo(kConf11), .ganchos = kGanchosDaTela11},
    {.numero = "12",
     .abertura = BalancoFinanceiro,
     .grupos = kGrupos12,
     .inserir = true,
     .excluir = true,
     .impressao = Modulo,
     .conferencia = PorGrupo(kConf12),
     .ganchos = kGanchosDaTela12},
    {.numero = "13", .impressao = Modulo, .conferencia = PorGrupo(kConf13), .ganchos = kGanchosDaTela13},
    {.numero = "14", .impressao = Modulo, .conferencia = Linhas(kConf14), .ganchos = kGanchosDaTela14},
    {.numero = "14b", .impressao = Modulo, .ganchos = kGanchosDaTela14b},
    {.numero = "15",
     .abertura = Digitado,
     .grupos = kGrupos15,
     .quadros = true,
     .inserir = true,
     .excluir = true,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela15},
    {.numero = "16",
     .abertura = Recalculado,
     .grupos = kGrupos16,
     .travadas = kTravadas16,
     .textos = {kRecalcular, "Aguarde recalculando...XML 16 - Demonstrativo da Dívida Flutuante",
                "Aguarde calculando...Anexo 17 - Demonstrativo da Dívida Flutuante"},
     .impressao = Modulo,
     .ganchos = kGanchosDaTela16},
    {.numero = "17", .impressao = Modulo, .conferencia = PorGrupo(kConf14), .ganchos = kGanchosDaTela17},
    {.numero = "18",
     .abertura = Digitado,
     .grupos = kGrupos18,
     .travadas = kTravadas18,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela18},
    {.numero = "19",
     .abertura = ReceitaAnterior,
     .grupos = kGrupos19,
     .travadas = kTravadas19,
     .textos = {kRecalcular,
                "Aguarde recalculando... XML 19 - Anexo 10 Consolidado - Comparativo da Receita Orçada com a "
                "Arrecadada....",
                "Aguarde calculando...XML19 - XML 19 - Anexo 10 Consolidado - Comparativo da Receita Orçada com a "
                "Arrecadada...."},
     .importacao = kImportacao19,
     .impressao = DoGuardado,
     .ganchos = kGanchosDaTela19},
    {.numero = "20", .impressao = Modulo, .conferencia = Linhas(kConf20), .ganchos = kGanchosDaTela20},
    {.numero = "21", .impressao = Modulo, .conferencia = Linhas(kConf21), .ganchos = kGanchosDaTela21},
    {.numero = "22", .impressao = Modulo, .conferencia = Linhas(kConf22), .ganchos = kGanchosDaTela22},
    {.numero = "23", .impressao = Modulo, .conferencia = Linhas(kConf23), .ganchos = kGanchosDaTela23},
    {.numero = "24", .impressao = Modulo, .conferencia = Linhas(kConf23), .ganchos = kGanchosDaTela24},
    {.numero = "25", .conferencia = Linhas(kConf25)},
    {.numero = "26",
     .abertura = Digitado,
     .grupos = kGrupos26,
     .quadros = true,
     .travadas = kTravadas26,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela26},
    {.numero = "27", .impressao = Modulo, .conferencia = Linhas(kConf27), .ganchos = kGanchosDaTela27},
    {.numero = "28",
     .impressao = Modulo,
     .conferencia = {.grupo = true, .conta = true, .colunas = kConf28},
     .ganchos = kGanchosDaTela28},
    {.numero = "29",
     .impressao = OutroPrograma,
     .mensagemDaImpressao = "Acesse Módulo principal => LC 101 => RREO => Anexo IV - Demonstrativo das Receitas e "
                            "Despesas Previdênciárias do Regime Próprio dos Servidores Públicos",
     .conferencia = Fiscal("Para conferência dos valores, acesse módulo principal => LC 101 => Opção STN => RREO => "
                           "Anexo IV - Demonstrativo das receitas e despesas previdênciárias \ndo regime próprio dos "
                           "servidores públicos, informe o bimestre de referência = 6 - Novembro - Dezembro")},
    {.numero = "30",
     .impressao = OutroPrograma,
     .mensagemDaImpressao = kImpressaoRreo08,
     .conferencia = Fiscal(kConferenciaRreo08)},
    {.numero = "31",
     .impressao = OutroPrograma,
     .mensagemDaImpressao = "Acesse Módulo principal => LC 101 => RREO => Anexo XII - Demonstrativo das Receitas e "
                            "Despesas com Ações e Serviços Públicos de Saúde",
     .conferencia = Fiscal("Para conferência dos valores, acesse módulo principal => LC 101 =>  Opção STN => RREO => "
                           "Anexo XII - Demonstrativo das receitas e despesas com ações \ne serviços públicos de "
                           "saúde, informe o bimestre de referência = 6 - Novembro - Dezembro")},
    {.numero = "32",
     .impressao = OutroPrograma,
     .mensagemDaImpressao =
         "Acesse Módulo principal => LC 101 => RGF => Anexo I - Despesas com Pessoal (Entes Federados)",
     .conferencia = Fiscal("Para conferência dos valores, acesse módulo principal => LC 101 =>  Opção STN => RGF => "
                           "Anexo I - Despesa com pessoal (entes federados) \ninforme o mês de referência = 12 - "
                           "Dezembro")},
    {.numero = "33",
     .abertura = Lista,
     .grupos = kGrupos33,
     .inserir = true,
     .excluir = true,
     .travadas = kTravadas33,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela33},
    {.numero = "34",
     .abertura = Recalculado,
     .grupos = kGrupos34,
     .inserir = true,
     .excluir = true,
     .travadas = kTravadas34,
     .textos = {kRecalcular,
                "Aguarde recalculando...XML34 - Demonstrativo Sintético da Movimentação de Bens Patrimoniais....",
                "Aguarde calculando...XML34 - Demonstrativo Sintético da Movimentação de Bens Patrimoniais...."},
     .impressao = DoGuardado,
     .ganchos = kGanchosDaTela34},
    {.numero = "35", .impressao = DoGuardado, .conferencia = Linhas(kConf35), .ganchos = kGanchosDaTela35},
    {.numero = "38",
     .impressao = OutroPrograma,
     .mensagemDaImpressao = kImpressaoRreo08,
     .conferencia = Fiscal(kConferenciaRreo08)},
    {.numero = "39",
     .abertura = Digitado,
     .grupos = kGrupos39,
     .travadas = kTravadas67,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela39},
    {.numero = "40",
     .abertura = Digitado,
     .grupos = kGrupos40,
     .quadros = true,
     .travadas = kTravadas67,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela40},
    {.numero = "41", .abertura = Digitado, .grupos = kGrupos41, .impressao = Modulo, .ganchos = kGanchosDaTela41},
    {.numero = "42",
     .abertura = Digitado,
     .grupos = kGrupos42,
     .travadas = kTravadas67,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela42},
    {.numero = "43",
     .abertura = Digitado,
     .grupos = kGrupos43,
     .quadros = true,
     .travadas = kTravadas67,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela43},
    {.numero = "45",
     .abertura = Digitado,
     .grupos = kGrupos45,
     .quadros = true,
     .travadas = kTravadas67,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela45},
    {.numero = "46",
     .abertura = Digitado,
     .grupos = kGrupos46,
     .inserir = true,
     .excluir = true,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela46},
    {.numero = "47",
     .abertura = Magisterio,
     .grupos = kGrupos47,
     .inserir = true,
     .excluir = true,
     .importacao = kImportacao47,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela47},
    {.numero = "49",
     .abertura = Digitado,
     .grupos = kGrupos49,
     .quadros = true,
     .travadas = kTravadas67,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela49},
    {.numero = "50",
     .abertura = Digitado,
     .grupos = kGrupos50,
     .inserir = true,
     .excluir = true,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela50},
    {.numero = "51",
     .abertura = Recalculado,
     .grupos = kGrupos51,
     .travadas = kTravadas67,
     .textos = {kRecalcular,
                "Aguarde recalculando...XML 51 - Avaliação do Desempenho da Receita Previdenciária em Relação à "
                "Previsão....",
                "Aguarde calculando...XML34 - XML 51 - Avaliação do Desempenho da Receita Previdenciária em Relação "
                "à Previsão...."},
     .impressao = DoGuardado,
     .ganchos = kGanchosDaTela51},
    {.numero = "52",
     .abertura = Aplicacoes,
     .grupos = kGrupos52,
     .excluir = true,
     .travadas = kTravadas52,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela52},
    {.numero = "53",
     .abertura = Digitado,
     .grupos = kGrupos53,
     .travadas = kTravadas67,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela53},
    {.numero = "54",
     .abertura = Digitado,
     .grupos = kGrupos54,
     .inserir = true,
     .excluir = true,
     .impressao = Modulo,
     .ganchos = kGanchosDaTela54},
    {.numero = "70", .impressao = Modulo, .conferencia = Linhas(kConf70), .ganchos = kGanchosDaTela70},
    {.numero = "188",
     .abertura = ProgramaDeTrabalho,
     .grupos = kGrupos188,
     .quadros = true,
     .inserir = true,
     .excluir = true,
     .textos = {", já existe, deseja recalcular, com base nas informações do sistema ?",
                "Aguarde recalculando dados...XML 188 - Quadro Demonstrativo do Programa Anual de Trabalho do "
                "Governo..."},
     .impressao = DoGuardado,
     .ganchos = kGanchosDaTela188},
    {.numero = "189",
     .impressao = OutroPrograma,
     .mensagemDaImpressao = "Acesse Módulo principal => LC 101 => RREO => Anexo III - Demonstrativo da Receita "
                            "Corrente Líquida)",
     .conferencia = Fiscal("Para conferência dos valores, acesse módulo principal => LC 101 =>  Opção STN => RREO => "
                           "Anexo III - Demonstrativo da receita corrente líquida \ninforme o mês de referência = 12 "
                           "- Dezembro")},
    {.numero = "247", .impressao = Modulo, .ganchos = kGanchosDaTela247},
};

} // namespace

bool TelaDoAnexo::DigitacaoDisponivel() const {
    switch (abertura) {
    case Nenhuma: return false;
    case BalancoFinanceiro: return true; // The engine's own set.
    case Responsaveis: return ganchos.abre != nullptr;
    default: return ganchos.estrutura != nullptr;
    }
}

std::span<const TelaDoAnexo> Telas() {
    return kTelas;
}

const TelaDoAnexo* TelaPorNumero(std::span<const TelaDoAnexo> telas, QStringView numero) {
    const auto tela = std::find_if(telas.begin(), telas.end(),
                                   [&](const TelaDoAnexo& t) { return QLatin1String(t.numero) == numero; });
    return tela == telas.end() ? nullptr : &*tela;
}

namespace {

constexpr auto kFormatoDoPercentual = "#,##0.0000";

bool EhPercentual(const QString& campo) {
    return campo == u"PERCENTUAL" || campo == u"PERC_PROF_TOTAL";
}

} // namespace

QString FormatoNaDigitacao(const QString& campo, TipoDoCampo tipo) {
    if (EhPercentual(campo))
        return kFormatoDoPercentual;
    switch (tipo) {
    case TipoDoCampo::Moeda: return "#,##0.00";
    case TipoDoCampo::Quantidade: return "#,##0";
    default: return {};
    }
}

QString FormatoNaConferencia(const QString& campo) {
    static const QStringList kCreditos = {"VLRDOTACAOINICIAL", "VLRINCISO1SUPERAVIT", "VLRINCISO2EXCESSO",
                                          "VLRINCISO3SUPL",    "VLRINCISO3ANULA",     "VLRINCISO4SUPL",
                                          "VLRDOTACAOFINAL"};
    if (kCreditos.contains(campo))
        return "R$ #,##0.00";
    return EhPercentual(campo) ? kFormatoDoPercentual : QString();
}

QString LegendaComAno(const char* legenda, int exercicio) {
    return QString::fromUtf8(legenda)
        .replace("{Y-1}", QString::number(exercicio - 1))
        .replace("{Y+1}", QString::number(exercicio + 1))
        .replace("{Y}", QString::number(exercicio));
}

} // namespace general_balance::tela
