// Annex 18, the changes in net equity: for each kind of change (a line) the eight parts of the equity (the columns)
// and their total, from the balance of 1 January to that of 31 December, which sums the changes.
#include "general_balance/anexos/anexo_18.h"

#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"

namespace general_balance {
namespace {

// The parts of the equity, in the order of the columns; TOTAL follows them.
constexpr const char* kPartes[] = {"PATRIMONIO_SOCIAL",     "AUMENTO_CAPITAL", "RESERVA_CAPITAL",
                                   "AVALIACAO_PATRIMONIAL", "RESERVA_LUCRO",   "DEMAIS_RESERVAS",
                                   "RESULTADO_ACUMULADO",   "COTA_TESOURARIA"};
constexpr const char* kColunas[] = {"PATRIMONIO_SOCIAL",     "AUMENTO_CAPITAL", "RESERVA_CAPITAL",
                                    "AVALIACAO_PATRIMONIAL", "RESERVA_LUCRO",   "DEMAIS_RESERVAS",
                                    "RESULTADO_ACUMULADO",   "COTA_TESOURARIA", "TOTAL"};

constexpr CampoDoAnexo kCampos[] = {{"ENTIDADE", FieldType::Integer},
                                    {"NUMERO", FieldType::Integer},
                                    {"ESPECIFICACAO", FieldType::Text, 100},
                                    {"PATRIMONIO_SOCIAL", FieldType::Money},
                                    {"AUMENTO_CAPITAL", FieldType::Money},
                                    {"RESERVA_CAPITAL", FieldType::Money},
                                    {"AVALIACAO_PATRIMONIAL", FieldType::Money},
                                    {"RESERVA_LUCRO", FieldType::Money},
                                    {"DEMAIS_RESERVAS", FieldType::Money},
                                    {"RESULTADO_ACUMULADO", FieldType::Money},
                                    {"COTA_TESOURARIA", FieldType::Money},
                                    {"TOTAL", FieldType::Money},
                                    {"FILTRO", FieldType::Text, 5}};
constexpr const char* kOrdem[] = {"NUMERO"};
constexpr CelulaDoAnexo kCelulas[] = {{"ESPECIFICACAO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                      {"PATRIMONIO_SOCIAL", lrf::Tag::Coluna},
                                      {"AUMENTO_CAPITAL", lrf::Tag::Coluna},
                                      {"RESERVA_CAPITAL", lrf::Tag::Coluna},
                                      {"AVALIACAO_PATRIMONIAL", lrf::Tag::Coluna},
                                      {"RESERVA_LUCRO", lrf::Tag::Coluna},
                                      {"DEMAIS_RESERVAS", lrf::Tag::Coluna},
                                      {"RESULTADO_ACUMULADO", lrf::Tag::Coluna},
                                      {"COTA_TESOURARIA", lrf::Tag::Coluna},
                                      {"TOTAL", lrf::Tag::Coluna}};
constexpr DescritorDoAnexo kAnexo18{.numero = "18",
                                    .numeroXml = 18,
                                    .cabecalho = {},
                                    .campos = kCampos,
                                    .ordem = kOrdem,
                                    .campoNumero = "NUMERO",
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulas};

constexpr LinhaFixa kLinhas[] = {
    {1, "SQL", "Saldo Inicial em 01 de Janeiro"},
    {2, "SQL", "Ajustes de Exercícios Anteriores"},
    {3, "SQL", "Aumento de Capital"},
    {4, "SQL", "Resultado do Exercício"},
    {5, "SQL", "Constituição / Reversão de Reservas"},
    {6, "SQL", "Dividendos / Juros sobre o Capital Próprio"},
    {7, "SQL", "Outras Mutações"},
    {8, "SOMA", "Saldo Final em 31 de Dezembro"},
};

std::optional<lrf::Anexo> BG_XML_18(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo18, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

} // namespace

Table Cria_Tabela_XML18() {
    return DocumentoVazio(kAnexo18);
}

void Conteudo_Anexo19(Table& documento, int entidade) {
    NamedValues valores{{"ENTIDADE", entidade}};
    for (const char* coluna : kColunas)
        valores.push_back({coluna, Currency()});
    IncluiLinhasFixas(documento, kLinhas, "NUMERO", "ESPECIFICACAO", valores);
}

void Calcular_Colunas(Table& documento) {
    for (Row& linha : documento) {
        Currency total;
        for (const char* parte : kPartes)
            total += linha.Money(parte);
        linha.Set("TOTAL", total);
    }
    SomaLinhasFixas(documento, kLinhas, "NUMERO", kColunas);
}

void ImprimirXML18(Execucao& execucao) {
    try {
        Table linhas = Cria_Tabela_XML18();
        CopiaDocumento(execucao, NomeSimples(*AnexoPorNumero(Anexos(), u"18"), execucao.chaves.entidadePadrao), linhas,
                       {"NUMERO"});
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_18.layout", {{"Linhas", std::move(linhas)}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML18", erro);
    }
}

const Ganchos kGanchosAnexo18{.escreve = BG_XML_18};

} // namespace general_balance
