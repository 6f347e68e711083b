#include "general_balance/tela/ganchos_restos.h"

#include "general_balance/anexos/anexo_16.h"
#include "general_balance/anexos/bancos.h"
#include "general_balance/anexos/restos_a_pagar.h"

namespace general_balance::tela {
namespace {

Table Estrutura16(int /*grupo*/) {
    return Cria_Tabela_XML16();
}

QStringList AntesDeSalvar16(Execucao& /*execucao*/, std::span<Table> grupos) {
    Calcular_Colunas_XML16(grupos[0]);
    return {};
}

} // namespace

const GanchosDaTela kGanchosDaTela16{
    .estrutura = Estrutura16, .calcula = Cria_Xml16, .antesDeSalvar = AntesDeSalvar16, .imprime = ImprimirXML16};
const GanchosDaTela kGanchosDaTela20{.imprime = ImprimirXML20};
const GanchosDaTela kGanchosDaTela21{.imprime = ImprimirXML21};
const GanchosDaTela kGanchosDaTela22{.imprime = ImprimirXML22};
const GanchosDaTela kGanchosDaTela23{.imprime = ImprimirXML23};
const GanchosDaTela kGanchosDaTela24{.imprime = ImprimirXML24};
const GanchosDaTela kGanchosDaTela27{.imprime = ImprimirXML27};
const GanchosDaTela kGanchosDaTela28{.imprime = ImprimirXML28};

} // namespace general_balance::tela
