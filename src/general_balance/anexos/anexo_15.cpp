// Annex 15, the funded debt: each contract with its law, creditor and value, and the movement of the year from the
// balance carried over (A) through the contractions, updates and capitalisations to the amortisations, charges and
// book redemptions (B to G). Each group is written when its document holds lines of the entity, whatever the other.
#include "general_balance/anexos/anexo_15.h"

#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCamposInterna[] = {
    {"ENTIDADE", FieldType::Integer},       {"NUMERO", FieldType::Integer},      {"LEI", FieldType::Text, 100},
    {"CONTRATO", FieldType::Text, 100},     {"CREDOR", FieldType::Text, 100},    {"VALOR", FieldType::Money},
    {"A_SALDO_ANTERIOR", FieldType::Money}, {"B_CONTRATACAO", FieldType::Money}, {"C_ATUALIZACAO", FieldType::Money},
    {"D_CAPITALIZACAO", FieldType::Money},  {"E_AMORTIZACAO", FieldType::Money}, {"F_PAGAMENTOS", FieldType::Money},
    {"G_RESGATE", FieldType::Money}};
constexpr CampoDoAnexo kCamposExterna[] = {
    {"ENTIDADE", FieldType::Integer},    {"NUMERO", FieldType::Integer},         {"LEI", FieldType::Text, 100},
    {"CONTRATO", FieldType::Text, 100},  {"CREDOR", FieldType::Text, 100},       {"MOEDA", FieldType::Money},
    {"VALOR", FieldType::Money},         {"A_SALDO_ANTERIOR", FieldType::Money}, {"B_CONTRATACAO", FieldType::Money},
    {"C_ATUALIZACAO", FieldType::Money}, {"D_CAPITALIZACAO", FieldType::Money},  {"E_AMORTIZACAO", FieldType::Money},
    {"F_PAGAMENTOS", FieldType::Money},  {"G_RESGATE", FieldType::Money}};
constexpr const char* kOrdem[] = {"NUMERO"};

#define MOVIMENTO                                                                                                     \
    {"A_SALDO_ANTERIOR", lrf::Tag::Coluna}, {"B_CONTRATACAO", lrf::Tag::Coluna}, {"C_ATUALIZACAO", lrf::Tag::Coluna}, \
        {"D_CAPITALIZACAO", lrf::Tag::Coluna}, {"E_AMORTIZACAO", lrf::Tag::Coluna},                                   \
        {"F_PAGAMENTOS", lrf::Tag::Coluna}, {                                                                         \
        "G_RESGATE", lrf::Tag::Coluna                                                                                 \
    }
constexpr CelulaDoAnexo kCelulasInterna[] = {{"LEI", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
                                             {"CONTRATO", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
                                             {"CREDOR", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
                                             {"VALOR", lrf::Tag::Coluna},
                                             MOVIMENTO};
constexpr CelulaDoAnexo kCelulasExterna[] = {{"LEI", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
                                             {"CONTRATO", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
                                             {"CREDOR", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
                                             {"MOEDA", lrf::Tag::Coluna},
                                             {"VALOR", lrf::Tag::Coluna},
                                             MOVIMENTO};
#undef MOVIMENTO

constexpr DescritorDoAnexo kInterna{.numero = "15",
                                    .numeroXml = 15,
                                    .cabecalho = {},
                                    .campos = kCamposInterna,
                                    .ordem = kOrdem,
                                    .campoNumero = "NUMERO",
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulasInterna};
constexpr DescritorDoAnexo kExterna{.numero = "15",
                                    .numeroXml = 15,
                                    .cabecalho = {},
                                    .campos = kCamposExterna,
                                    .ordem = kOrdem,
                                    .campoNumero = "NUMERO",
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulasExterna};
constexpr const DescritorDoAnexo* kGrupos[] = {&kInterna, &kExterna};

std::optional<lrf::Anexo> BG_XML_15(Execucao& execucao, const Documentos& documentos) {
    return EscreveGrupos(kGrupos, documentos, execucao.chaves.Entidade());
}

} // namespace

Table Cria_Tabela_XML15(int grupo) {
    return DocumentoVazio(grupo == 2 ? kExterna : kInterna);
}

void ImprimirXML15(Execucao& execucao) {
    try {
        const QStringList nomes = NomesDosDocumentos(*AnexoPorNumero(Anexos(), u"15"), execucao.chaves.entidadePadrao);
        Table interna = Cria_Tabela_XML15(1);
        CopiaDocumento(execucao, nomes[0], interna, {"NUMERO"});
        Table externa = Cria_Tabela_XML15(2);
        CopiaDocumento(execucao, nomes[1], externa, {"NUMERO"});
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_15.layout",
                     {{"Interna", std::move(interna)}, {"Externa", std::move(externa)}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML15", erro);
    }
}

const Ganchos kGanchosAnexo15{.escreve = BG_XML_15};

} // namespace general_balance
