// Annex 21: the carried commitments cancelled in the year, one line per annulment, each under the legal act that
// authorised the cancellations (the settings' AmparoLegal).
#include "general_balance/amparo_legal.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/anexos/restos_a_pagar.h"
#include "general_balance/execucao.h"
#include "general_balance/restos/linhas_de_restos.h"
#include "general_balance/restos/relacao_de_restos.h"
#include "platform/base/error.h"

namespace general_balance {
namespace {

constexpr CelulaDoAnexo kCelulasDoAmparo[] = {
    {"LINHA_AMPAROTIPO", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_AMPARONUMERO", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
};
constexpr auto kCelulas = JuntaCelulas(kCelulasDosInscritos, kCelulasDoAmparo);
constexpr DescritorDoAnexo kAnexo21{
    .numero = "21", .numeroXml = 21, .ordem = kOrdemDosRestos, .grupos = RegraDeGrupo::GrupoUnico, .celulas = kCelulas};

constexpr auto kTitulo = "Anexo 26 - Restos a Pagar - Cancelados";
// The kind of act under which the cancellations were made; its number and year are the settings'.
constexpr auto kTipoDoAmparo = "DECRETO";
constexpr auto kCanceladosAteOFim = "DESPES.DATAE <= :fim";

// Nothing after the message of a creditor whose document does not check.
std::optional<Table> LinhasXML21(Execucao& execucao) {
    const db::Condition filtro =
        CondicaoDoBalanco(kFichasDeRestos, execucao.chaves) && CondicaoDoBalanco(kCanceladosAteOFim, execucao.chaves);
    std::optional<Table> linhas =
        LinhasCanceladas(execucao.dm, execucao.chaves, filtro, QString::fromUtf8(kTitulo), kAnexo21.numeroXml);
    if (!linhas)
        return std::nullopt;
    linhas->AddField({"LINHA_AMPAROTIPO", FieldType::Text, 20});
    linhas->AddField({"LINHA_AMPARONUMERO", FieldType::Text, 20});
    for (Row& linha : *linhas)
        linha.Set({{"LINHA_AMPAROTIPO", kTipoDoAmparo}, {"LINHA_AMPARONUMERO", execucao.chaves.anexo26AmparoLegal}});
    return linhas;
}

// Also when the user regenerates the annex alone: without the act every line would go without it.
bool Cria_Xml21(Execucao& execucao, const QString& arquivo) {
    if (const std::optional<QString> recusa = RecusaDoAmparoLegal(execucao.chaves.anexo26AmparoLegal)) {
        execucao.dm.Mensagem(*recusa, MessageKind::Information);
        return false;
    }
    return CalculaDocumentoSeAceito(execucao, kAnexo21, arquivo, [&] { return LinhasXML21(execucao); });
}

std::optional<lrf::Anexo> BG_XML_21(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo21, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

bool BG_XML_21_Validar(Execucao& execucao, const Documentos& documentos) {
    return ValidaRestos(execucao, kAnexo21, documentos);
}

} // namespace

void ImprimirXML21(Execucao& execucao) {
    ImprimeRestos(execucao, kAnexo21, Cria_Xml21, RelacaoDeRestos::Inscritos);
}

const Ganchos kGanchosAnexo21{.calcula = Cria_Xml21, .escreve = BG_XML_21, .valida = BG_XML_21_Validar};

} // namespace general_balance
