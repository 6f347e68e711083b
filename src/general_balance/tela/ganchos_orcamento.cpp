#include "general_balance/tela/ganchos_orcamento.h"

#include "general_balance/anexos/anexo_10.h"
#include "general_balance/anexos/anexo_11.h"

namespace general_balance::tela {
namespace {

Table Estrutura10(int /*grupo*/) {
    return Cria_Tabela_XML10();
}

// When the computation failed, the typing opens on the catalogue's lines.
void LinhasFixas10(Table& conjunto, int /*grupo*/, int entidade) {
    Conteudo_Xml10(conjunto, entidade);
}

QStringList AntesDeSalvar10(Execucao& /*execucao*/, std::span<Table> grupos) {
    Calcular_ColunasXML10(grupos[0]);
    return {};
}

} // namespace

const GanchosDaTela kGanchosDaTela10{.estrutura = Estrutura10,
                                     .linhasFixas = LinhasFixas10,
                                     .calcula = Cria_Xml10,
                                     .antesDeSalvar = AntesDeSalvar10,
                                     .imprime = ImprimirXML10};
const GanchosDaTela kGanchosDaTela11{.imprime = ImprimirXML11};

} // namespace general_balance::tela
