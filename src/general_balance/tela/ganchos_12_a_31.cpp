#include "general_balance/tela/ganchos_12_a_31.h"

#include "general_balance/anexos/anexo_15.h"
#include "general_balance/anexos/anexo_18.h"
#include "general_balance/anexos/anexo_19.h"
#include "general_balance/anexos/anexo_26.h"
#include "general_balance/anexos/demonstrativos.h"
#include "general_balance/tela/ganchos_digitados.h"

namespace general_balance::tela {
namespace {

// Saving annex 26 also stores each debt's share of the total.
constexpr GanchosDaTela Ganchos26() {
    GanchosDaTela ganchos = GanchosDaTelaDigitada<kAnexo26>();
    ganchos.antesDeSalvar = [](Execucao& /*execucao*/, std::span<Table> grupos) {
        Calcular_ColunasXML26(grupos);
        return QStringList();
    };
    return ganchos;
}

} // namespace

const GanchosDaTela kGanchosDaTela12{.imprime = ImprimirXML12};
const GanchosDaTela kGanchosDaTela13{.imprime = ImprimirXML13};
const GanchosDaTela kGanchosDaTela14{.imprime = ImprimirXML14};
const GanchosDaTela kGanchosDaTela14b{.imprime = ImprimirXML14b};
constinit const GanchosDaTela kGanchosDaTela15 = GanchosDaTelaDigitada<kAnexo15>();
const GanchosDaTela kGanchosDaTela17{.imprime = ImprimirXML17};
constinit const GanchosDaTela kGanchosDaTela18 = GanchosDaTelaDigitada<kAnexo18>();
const GanchosDaTela kGanchosDaTela19{.estrutura = [](int /*grupo*/) { return Cria_Tabela_XML19(); },
                                     .abre = DigitarXML19,
                                     .preenche = Conteudo_Anexo38,
                                     .calcula = DigitarXML19,
                                     .imprime = ImprimirXML19,
                                     .incluiLinha = Incluir_Anexo38};
constinit const GanchosDaTela kGanchosDaTela26 = Ganchos26();

} // namespace general_balance::tela
