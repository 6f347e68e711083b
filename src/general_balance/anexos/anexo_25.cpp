// Annex 25, delivered in the mandate's last year: the expenses contracted in the year's last two four-month periods
// and left to pay, one line per commitment dated from 1 May, on the fields of the payments with those cells empty.
#include "general_balance/anexos/modulos.h"
#include "general_balance/anexos/restos_a_pagar.h"
#include "general_balance/execucao.h"
#include "general_balance/restos/linhas_de_restos.h"

namespace general_balance {
namespace {

constexpr DescritorDoAnexo kAnexo25{.numero = "25",
                                    .numeroXml = 25,
                                    .ordem = kOrdemDosRestos,
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulasDosPagos};

constexpr auto kTitulo = "Demonstrativo das Despesas Contraídas nos Dois Últimos Quadrimestres";

// Of 22's commitments, those dated from 1 May, as DESPES.DATAE >= 1 May chose them: one without a date is none.
bool DesdeMaio(const EmpenhoDosRestos& empenho, const ChavesDoBalanco& chaves) {
    return empenho.emissao.isValid() && empenho.emissao >= QDate(chaves.exercicio, 5, 1);
}

bool Cria_Xml25(Execucao& execucao, const QString& arquivo) {
    return CalculaDocumentoSeAceito(execucao, kAnexo25, arquivo, [&] {
        return LinhasInscritas(execucao.dm, execucao.chaves, SelecaoDeRestos::InscritosNoExercicio(DesdeMaio),
                               QString::fromUtf8(kTitulo), kAnexo25.numeroXml, Cria_Tabela_XML_20_24(), true,
                               &execucao.RestosLidos());
    });
}

std::optional<lrf::Anexo> BG_XML_25(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo25, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

} // namespace

const Ganchos kGanchosAnexo25{.calcula = Cria_Xml25, .escreve = BG_XML_25};

} // namespace general_balance
