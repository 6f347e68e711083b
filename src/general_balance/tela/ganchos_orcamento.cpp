#include "general_balance/tela/ganchos_orcamento.h"

#include "general_balance/anexos/anexo_10.h"
#include "general_balance/anexos/anexo_11.h"

namespace general_balance::tela {
namespace {

Table Estrutura10(int /*grupo*/) {
    return Cria_Tabela_XML10();
}

QStringList AntesDeSalvar10(Execucao& /*execucao*/, std::span<Table> grupos) {
    Calcular_Colunas(grupos[0]);
    return {};
}

} // namespace

const GanchosDaTela kGanchosDaTela10{
    .estrutura = Estrutura10, .calcula = Cria_Xml10, .antesDeSalvar = AntesDeSalvar10, .imprime = ImprimirXML10};
const GanchosDaTela kGanchosDaTela11{.imprime = ImprimirXML11};

} // namespace general_balance::tela
