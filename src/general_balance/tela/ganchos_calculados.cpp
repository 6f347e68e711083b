#include "general_balance/tela/ganchos_calculados.h"

#include "general_balance/anexos/anexo_34.h"
#include "general_balance/anexos/anexo_35.h"
#include "general_balance/anexos/anexo_51.h"
#include "general_balance/anexos/anexo_52.h"
#include "general_balance/anexos/anexo_70.h"

namespace general_balance::tela {
namespace {

Table Estrutura34(int /*grupo*/) {
    return Cria_Tabela_XML34();
}

// The current balances of the typed lines, an empty amount counting as zero.
QStringList AntesDeSalvar34(Execucao& /*execucao*/, std::span<Table> grupos) {
    Calcular_ColunasXML34(grupos[0]);
    return {};
}

Table Estrutura51(int /*grupo*/) {
    return Cria_Tabela_XML51();
}

Table Estrutura52(int /*grupo*/) {
    return Cria_Tabela_XML52();
}

} // namespace

const GanchosDaTela kGanchosDaTela34{
    .estrutura = Estrutura34, .calcula = DigitarXML34, .antesDeSalvar = AntesDeSalvar34, .imprime = ImprimirXML34};
const GanchosDaTela kGanchosDaTela35{.imprime = ImprimirXML35};
const GanchosDaTela kGanchosDaTela51{.estrutura = Estrutura51, .calcula = DigitarXML51, .imprime = ImprimirXML51};
const GanchosDaTela kGanchosDaTela52{.estrutura = Estrutura52, .imprime = ImprimirXML52};
const GanchosDaTela kGanchosDaTela70{.imprime = ImprimirXML70};

} // namespace general_balance::tela
