// Annex 11, the budget balance. The statement computes its tables once per run (annexes 12, 16 and 70 read them
// too); this module only lays their rows on the court's lines by the statement's line code (ORDEM), per group:
//
//     group 1  revenue            forecast, updated forecast, collected, balance
//     group 2  expense            initial, updated, committed, liquidated, paid, balance
//     group 3  unprocessed payables  earlier, last 31 December, liquidated, paid, cancelled, 1 + 2 - 4 - 5
//     group 4  processed payables    earlier, last 31 December, paid, cancelled, 1 + 2 - 3 - 4
#include "general_balance/anexos/anexo_11.h"

#include "core/document_store.h"
#include "core/util/text.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "general_balance/nomes_da_entidade.h"
#include "general_balance/regras/regras.h"
#include "platform/base/error.h"
#include "platform/db/transaction.h"

namespace general_balance {
namespace {

// After the six of the header; the statement's line code stands before the line number.
constexpr CampoDoAnexo kCampos[] = {
    {"LINHA_ZUVA", FieldType::Integer}, {"LINHA_NUMERO", FieldType::Integer}, {"LINHA_DESCRICAO", FieldType::Text, 100},
    {"LINHA_VALOR1", FieldType::Money}, {"LINHA_VALOR2", FieldType::Money},   {"LINHA_VALOR3", FieldType::Money},
    {"LINHA_VALOR4", FieldType::Money}, {"LINHA_VALOR5", FieldType::Money},   {"LINHA_VALOR6", FieldType::Money},
};
constexpr const char* kOrdem[] = {"GRUPO_NUMERO", "LINHA_NUMERO"};

// The description and four values in group 1, six in groups 2 and 3, five in group 4.
std::size_t CelulasDaLinha(const Row& linha) {
    const int grupo = linha.Int("GRUPO_NUMERO");
    return 5 + (grupo > 1 ? 1 : 0) + (grupo == 2 || grupo == 3 ? 1 : 0);
}

constexpr DescritorDoAnexo kAnexo11{.numero = "11",
                                    .numeroXml = 11,
                                    .campos = kCampos,
                                    .ordem = kOrdem,
                                    .celulas = kDescricaoEValores,
                                    .celulasDaLinha = CelulasDaLinha};

// The header names the legal annex, 12, although the XML says 11: stored documents of earlier runs hold it so.
constexpr int kAnexoLegal = 12;

struct LinhaDoCatalogo {
    int linha;
    int codigo; // The statement's ORDEM; 0 for a line that no row feeds.
    const char* texto;
};

// clang-format off
constexpr LinhaDoCatalogo kReceitas[] = {
    {1, 1, "RECEITAS CORRENTES (I)"},
    {2, 10, "RECEITA TRIBUTÁRIA"},
    {3, 20, "Impostos"},
    {4, 30, "Taxas"},
    {5, 40, "Contribuição de Melhoria"},
    {6, 50, "RECEITA DE CONTRIBUIÇÕES"},
    {7, 60, "Contribuições Sociais"},
    {8, 70, "Contribuições Econômicas"},
    {9, 75, "Contribuições para Entidades Privadas de Serviço Social e de Formação Profissional"},
    {10, 80, "Contribuição para o Custeio do Serviço de Iluminação Pública"},
    {11, 90, "RECEITA PATRIMONIAL"},
    {12, 100, "Exploração do Patrimônio Imobiliário do Estado"},
    {13, 110, "Valores Mobiliários"},
    {14, 120, "Delegação de Serviços Públicos Mediante Concessão, Permissão, Autorização ou Licença"},
    {15, 130, "Exploração de Recursos Naturais"},
    {16, 140, "Exploração do Patrimônio Intangível"},
    {17, 150, "Cessão de Direitos"},
    {18, 160, "Demais Receitas Patrimoniais"},
    {19, 180, "RECEITA AGROPECUÁRIA"},
    {20, 210, "RECEITA INDUSTRIAL"},
    {21, 260, "RECEITA DE SERVIÇOS"},
    {22, 261, "Serviços Administrativos e Comerciais Gerais"},
    {23, 262, "Serviços e Atividades Referentes à Navegação e ao Transporte"},
    {24, 263, "Serviços e Atividades referentes à Saúde"},
    {25, 264, "Serviços e Atividades Financeiras"},
    {26, 269, "Outros Serviços"},
    {27, 270, "TRANSFERÊNCIAS CORRENTES"},
    {28, 279, "Transferências da União e de suas Entidades"},
    {29, 280, "Transferências dos Estados e do Distrito Federal e de suas Entidades"},
    {30, 290, "Transferências dos Municípios e de suas Entidades"},
    {31, 300, "Transferências de Instituições Privadas"},
    {32, 310, "Transferências de Outras Instituições Públicas"},
    {33, 320, "Transferências do Exterior"},
    {34, 330, "Transferências de Pessoas Físicas"},
    {35, 335, "Transferências Provenientes de Depósitos Não Identificados"},
    {36, 340, "OUTRAS RECEITAS CORRENTES"},
    {37, 350, "Multas Administrativas, Contratuais e Judiciais"},
    {38, 360, "Indenizações, Restituições e Ressarcimentos"},
    {39, 370, "Bens, Direitos e Valores Incorporados ao Patrimônio Público"},
    {40, 400, "Demais Receitas Correntes"},
    {41, 410, "RECEITAS DE CAPITAL (II)"},
    {42, 420, "OPERAÇÕES DE CRÉDITO"},
    {43, 430, "Operações de Crédito - Mercado Interno"},
    {44, 440, "Operações de Crédito - Mercado Externo"},
    {45, 450, "ALIENAÇÃO DE BENS"},
    {46, 460, "Alienação de Bens Móveis"},
    {47, 470, "Alienação de Bens Imóveis"},
    {48, 475, "Alienação de Bens Intangíveis"},
    {49, 480, "AMORTIZAÇÕES DE EMPRÉSTIMOS"},
    {50, 490, "TRANSFERÊNCIAS DE CAPITAL"},
    {51, 499, "Transferências da União e de suas Entidades"},
    {52, 500, "Transferências dos Estados e do Distrito Federal e de suas Entidades"},
    {53, 510, "Transferências dos Municípios e de suas Entidades"},
    {54, 520, "Transferências de Instituições Privadas"},
    {55, 530, "Transferências de Outras Instituições Públicas"},
    {56, 540, "Transferências do Exterior"},
    {57, 550, "Transferências de Pessoas Físicas"},
    {58, 560, "Transferências Provenientes de Depósitos Não Identificados"},
    {59, 570, "OUTRAS RECEITAS DE CAPITAL"},
    {60, 580, "Integralização do Capital Social"},
    // The statement has no line for these two: the court's layout keeps them, always zero.
    {61, 0, "Remuneração das Disponibilidades do Tesouro"},
    {62, 0, "Resgate de Títulos do Tesouro"},
    {63, 610, "Demais Receitas de Capital"},
    {64, 700, "SUBTOTAL DAS RECEITAS (III) = (I + II )"},
    {65, 800, "OPERAÇÕES DE CRÉDITO / REFINANCIAMENTO (IV)"},
    {66, 810, "Operações de Crédito Mercado Interno"},
    {67, 820, "Mobiliária"},
    {68, 830, "Contratual"},
    {69, 840, "Operações de Crédito Mercado Externo"},
    {70, 850, "Mobiliária"},
    {71, 860, "Contratual"},
    {72, 900, "SUBTOTAL COM REFINANCIAMENTO (V) = (III + IV)"},
    {73, 910, "DÉFICIT (VI)"},
    {74, 920, "TOTAL (VII) = (V + VI)"},
    {75, 930, "SALDOS DE EXERCÍCIOS ANTERIORES (UTILIZADOS PARA CRÉDITOS ADICIONAIS )"},
    {76, 945, "Recursos Arrecadados em Exercícios Anteriores - RPPS"},
    {77, 950, "Superávit Financeiro Utilizado para Créditos Adicionais"},
    {78, 960, "Reabertura de Créditos Adicionais"},
};

// "Encargos Socias", "SUPERÁVIT (XVI)" and the blank after "Dívida " are the court's texts.
constexpr LinhaDoCatalogo kDespesas[] = {
    {79, 2, "DESPESAS CORRENTES (VIII)"},
    {80, 3, "Pessoal e Encargos Socias"},
    {81, 4, "Juros e Encargos da Dívida"},
    {82, 5, "Outras Despesas Correntes"},
    {83, 10, "DESPESAS DE CAPITAL (IX)"},
    {84, 11, "Investimentos"},
    {85, 12, "Inversões Financeiras"},
    {86, 13, "Amortização da Dívida "},
    {87, 20, "RESERVA DE CONTINGÊNCIA (X)"},
    {88, 40, "SUBTOTAL DAS DESPESAS (XI) = (VIII + IX + X )"},
    {89, 60, "AMORTIZAÇÃO DA DÍVIDA / REFINANCIAMENTO (XII)"},
    {90, 61, "Amortização da Dívida Interna"},
    {91, 62, "Dívida Mobiliária"},
    {92, 63, "Outras Dívidas"},
    {93, 70, "Amortização da Dívida Externa"},
    {94, 71, "Dívida Mobiliária"},
    {95, 72, "Outras Dívidas"},
    {96, 80, "SUBTOTAL COM REFINANCIAMENTO (XIII) = (XI+ XII)"},
    {97, 90, "SUPERÁVIT (XVI)"},
    {98, 100, "TOTAL (XV) = (XIII+ XIV)"},
    {99, 101, "RESERVA DO RPPS"},
};

// Both payables groups, from their first line on.
constexpr LinhaDoCatalogo kRestos[] = {
    {0, 2, "DESPESAS CORRENTES"},
    {1, 3, "Pessoal e Encargos Sociais"},
    {2, 4, "Juros e Encargos da Dívida"},
    {3, 5, "Outras Despesas Correntes"},
    {4, 10, "DESPESAS DE CAPITAL"},
    {5, 11, "Investimentos"},
    {6, 12, "Inversões Financeiras"},
    {7, 13, "Amortização da Dívida"},
    {8, 20, "TOTAL"},
};
// clang-format on

constexpr int kPrimeiraDosNaoProcessados = 100;
constexpr int kPrimeiraDosProcessados = 109;

// Where a statement table goes: its group, and the table's column behind each of the first five values.
struct Quadro {
    int grupo;
    std::array<const char*, 5> colunas; // nullptr: zero.
};
constexpr Quadro kReceita{1, {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADA", "AREALIZAR", nullptr}};
constexpr Quadro kDespesa{2, {"DOT_INICIAL", "DOT_ATUAL", "DEMP_ACUM", "DLIQ_ACUM", "DPAG_ACUM"}};
constexpr Quadro kNaoProcessados{3, {"ANTERIORES", "ANTERIOR", "LIQUIDADOS", "PAGOS", "CANCELADOS"}};
constexpr Quadro kProcessados{4, {"ANTERIORES", "ANTERIOR", "PAGOS", "CANCELADOS", nullptr}};

QString Valor(int coluna) {
    return QString("LINHA_VALOR%1").arg(coluna);
}

void IncluiCatalogo(Table& documento, int entidade, int grupo, std::span<const LinhaDoCatalogo> linhas,
                    int primeira = 0) {
    for (const LinhaDoCatalogo& linha : linhas) {
        NamedValues valores{{"ENTIDADE", entidade},
                            {"ANEXO_NUMERO", kAnexoLegal},
                            {"ANEXO_DESCRICAO", QString("Anexo %1 - BG").arg(kAnexoLegal)},
                            {"ANEXO_TIPO", 3},
                            {"GRUPO_NUMERO", grupo},
                            {"GRUPO_DESCRICAO", QString("Grupo %1").arg(grupo)},
                            {"LINHA_DESCRICAO", RemoveAcentos(QString::fromUtf8(linha.texto))}};
        for (int coluna = 1; coluna <= 6; ++coluna)
            valores.push_back({Valor(coluna), Currency()});
        IncluiLinha(documento, {{"LINHA_NUMERO", primeira + linha.linha}, {"LINHA_ZUVA", linha.codigo}}, valores);
    }
}

// Each row of the table on the line of its group and code; a code without a line changes nothing, and a code that
// comes twice leaves the later row's values.
void Lanca(Table& documento, const Table& quadro, const Quadro& destino) {
    std::map<int, Row*> porCodigo;
    for (Row& linha : documento)
        if (linha.Int("GRUPO_NUMERO") == destino.grupo && linha.Int("LINHA_ZUVA") != 0)
            porCodigo.emplace(linha.Int("LINHA_ZUVA"), &linha);
    for (const Row& origem : quadro) {
        const auto linha = porCodigo.find(origem.Int("ORDEM"));
        if (linha == porCodigo.end())
            continue;
        Row& destinoDaLinha = *linha->second;
        for (int coluna = 1; coluna <= 5; ++coluna) {
            const char* campo = destino.colunas[static_cast<size_t>(coluna - 1)];
            destinoDaLinha.Set(Valor(coluna), campo ? origem.Money(campo) : Currency());
        }
        // The balances are the annex's own: the payables' leave out the liquidated, as the court's rule reads them.
        const auto v = [&](int coluna) { return destinoDaLinha.Money(Valor(coluna)); };
        if (destino.grupo == kDespesa.grupo)
            destinoDaLinha.Set(Valor(6), origem.Money("SALDOEMP"));
        else if (destino.grupo == kNaoProcessados.grupo)
            destinoDaLinha.Set(Valor(6), v(1) + v(2) - v(4) - v(5));
        else if (destino.grupo == kProcessados.grupo)
            destinoDaLinha.Set(Valor(5), v(1) + v(2) - v(3) - v(4));
    }
}

Table MontaLinhasXML11(const statements::BalancoOrcamentario& balanco, int entidade) {
    Table documento = Cria_Tabela_XML11();
    IncluiCatalogo(documento, entidade, 1, kReceitas);
    IncluiCatalogo(documento, entidade, 2, kDespesas);
    IncluiCatalogo(documento, entidade, 3, kRestos, kPrimeiraDosNaoProcessados);
    IncluiCatalogo(documento, entidade, 4, kRestos, kPrimeiraDosProcessados);
    Lanca(documento, balanco.receitas, kReceita);
    Lanca(documento, balanco.despesas, kDespesa);
    Lanca(documento, balanco.restos.naoProcessados, kNaoProcessados);
    Lanca(documento, balanco.restos.processados, kProcessados);
    if (Row* total = documento.Find({{"GRUPO_NUMERO", 1}, {"LINHA_NUMERO", 74}}))
        total->Set(Valor(4), total->Money(Valor(3)) - total->Money(Valor(2)));
    return documento;
}

// The annex and the statement's tables beside it, in one transaction: all of this run, or all of the earlier one. A
// table without rows leaves its earlier copy; both payables tables go under one name, so the processed ones stay
// (nothing reads these copies back, but users find them in the store).
void Grava(Execucao& execucao, const Table& documento, const statements::BalancoOrcamentario& balanco,
           const QString& arquivo) {
    const QString& entidade = execucao.chaves.entidadePadrao;
    db::Connection& conexao = execucao.dm.Conexao();
    db::Transaction transacao(conexao);
    execucao.GravaAnexo(documento, arquivo);
    const auto copia = [&](const Table& tabela, const QString& nome) {
        if (!tabela.IsEmpty())
            GravaDocumento(conexao, tabela, nome + entidade + ".XML");
    };
    copia(balanco.receitas, "RREO_ANX1_RECEITA_");
    copia(balanco.despesas, "RREO_ANX1_DESPESA_");
    copia(balanco.restos.naoProcessados, "TPCASP_RESTOS_APAGAR_");
    copia(balanco.restos.processados, "TPCASP_RESTOS_APAGAR_");
    transacao.Commit();
}

std::optional<lrf::Anexo> BG_XML_11(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo11, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

} // namespace

Table Cria_Tabela_XML11() {
    return DocumentoVazio(kAnexo11);
}

bool Cria_Xml11(Execucao& execucao, const QString& arquivo) {
    const statements::BalancoOrcamentario* balanco = execucao.BalancoOrcamentario();
    if (!balanco)
        return false;
    try {
        Grava(execucao, MontaLinhasXML11(*balanco, execucao.chaves.Entidade()), *balanco, arquivo);
        return true;
    } catch (const Error& erro) {
        return execucao.Falha("Gera_XMLAnexo12", erro);
    }
}

bool BG_XML_11_Validar(Execucao& execucao, const QString& arquivo, const QString& arquivo2, const QString& arquivo3,
                       const QString& arquivo4, const QString& arquivo5, const QString& arquivo6) {
    const int entidade = execucao.chaves.Entidade();
    const auto linhas = [&](const QString& nome) {
        const std::optional<Table> documento = execucao.AbreAnexo(nome);
        return documento ? documento->Where([&](const Row& linha) { return linha.Int("ENTIDADE") == entidade; })
                         : Table();
    };
    regras::Celulas celulas;
    celulas.LeLinhas(7, linhas(arquivo2));
    celulas.LeLinhas(70, linhas(arquivo3));
    celulas.LeLinhas(12, linhas(arquivo4));
    for (const auto& [anexo, nome] : {std::pair{20, arquivo5}, std::pair{21, arquivo6}}) {
        const Table restos = linhas(nome);
        const QString xml = QString("XML %1 - Valor total Restos á pagar ").arg(anexo);
        celulas.Soma(QString("A%1G1C9").arg(anexo), restos, "LINHA_RPNPROC", xml + "Não Processados");
        celulas.Soma(QString("A%1G1C10").arg(anexo), restos, "LINHA_RPPROC", xml + "Processados");
    }
    celulas.LeLinhas(11, linhas(arquivo));
    return regras::Relata(execucao, arquivo, 11, celulas);
}

void ImprimirXML11(Execucao& execucao) {
    try {
        if (const statements::BalancoOrcamentario* balanco = execucao.BalancoOrcamentario())
            statements::TdmPCASPBalOrc({execucao.dm, execucao.progress}, execucao.ParametrosDosDemonstrativos())
                .Imprimir(*balanco);
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML11", erro);
    }
}

const Ganchos kGanchosAnexo11{.calcula = Cria_Xml11, .escreve = BG_XML_11, .le = {.razaoDoExercicio = true}};

} // namespace general_balance
