// Annex 27 (Anexo 24): the bank accounts with their balances at the end of the year before and of this one, one line
// per part of an account by source of funds. Cash is left out.
#include "general_balance/anexos/bancos.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {
    {"LINHA_NUMERO", FieldType::Integer},          {"LINHA_CONTA", FieldType::Text, 12},
    {"LINHA_UNIDADEGESTORA", FieldType::Text, 10}, {"LINHA_BANCO", FieldType::Text, 10},
    {"LINHA_AGENCIA", FieldType::Text, 10},        {"LINHA_CONTACORRENTE", FieldType::Text, 20},
    {"LINHA_TIPOCONTA", FieldType::Text, 30},      {"LINHA_FONTEREC", FieldType::Text, 20},
    {"LINHA_FONTERECDESCR", FieldType::Text, 100}, {"LINHA_SALDOANTERIOR", FieldType::Money},
    {"LINHA_SALDOATUAL", FieldType::Money},
};
constexpr const char* kOrdem[] = {"LINHA_NUMERO"};
// The account's own code stays in the document for the conference; the court gets the bank's identification.
constexpr CelulaDoAnexo kCelulas[] = {
    {"LINHA_UNIDADEGESTORA", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_BANCO", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_AGENCIA", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_CONTACORRENTE", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_TIPOCONTA", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_FONTEREC", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_FONTERECDESCR", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_SALDOANTERIOR", lrf::Tag::Coluna},
    {"LINHA_SALDOATUAL", lrf::Tag::Coluna},
};
constexpr DescritorDoAnexo kAnexo27{.numero = "27",
                                    .numeroXml = 27,
                                    .campos = kCampos,
                                    .ordem = kOrdem,
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulas};

constexpr auto kTitulo = "Anexo 24 - Relação de Contas Bancárias";

Table MontaLinhasXML27(Execucao& execucao) {
    Table linhas = DocumentoVazio(kAnexo27);
    for (const ContaBancaria& conta : execucao.ContasBancarias()) {
        for (const DetalheDaConta& detalhe : conta.detalhes) {
            linhas.Append({{"ENTIDADE", execucao.chaves.Entidade()},
                           {"ANEXO_NUMERO", kAnexo27.numeroXml},
                           {"ANEXO_DESCRICAO", kTitulo},
                           {"ANEXO_TIPO", 3},
                           {"GRUPO_NUMERO", 1},
                           {"GRUPO_DESCRICAO", "Grupo 1"},
                           {"LINHA_NUMERO", linhas.RowCount() + 1},
                           {"LINHA_CONTA", conta.conta},
                           {"LINHA_UNIDADEGESTORA", conta.unidadeGestora},
                           {"LINHA_BANCO", conta.banco},
                           {"LINHA_AGENCIA", conta.agencia},
                           {"LINHA_CONTACORRENTE", conta.contaCorrente},
                           {"LINHA_TIPOCONTA", detalhe.tipoConta},
                           {"LINHA_FONTEREC", detalhe.fonte},
                           {"LINHA_FONTERECDESCR", detalhe.fonteDescricao},
                           {"LINHA_SALDOANTERIOR", detalhe.saldoAnterior},
                           {"LINHA_SALDOATUAL", detalhe.saldoAtual}});
        }
    }
    return linhas;
}

bool Cria_Xml27(Execucao& execucao, const QString& arquivo) {
    return CalculaDocumento(execucao, kAnexo27, arquivo, [&] { return MontaLinhasXML27(execucao); });
}

std::optional<lrf::Anexo> BG_XML_27(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo27, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

} // namespace

void ImprimirXML27(Execucao& execucao) {
    try {
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_27.layout", {{"Linhas", MontaLinhasXML27(execucao)}},
                     {{"Ano", execucao.chaves.exercicio}, {"AnoAnterior", execucao.chaves.exercicio - 1}});
    } catch (const Error& erro) {
        execucao.Falha("ImprimirBG XML27", erro);
    }
}

const Ganchos kGanchosAnexo27{.calcula = Cria_Xml27, .escreve = BG_XML_27, .le = {.contasBancarias = true}};

} // namespace general_balance
