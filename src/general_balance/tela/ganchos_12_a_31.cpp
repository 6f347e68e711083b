#include "general_balance/tela/ganchos_12_a_31.h"

#include "general_balance/anexos/anexo_15.h"
#include "general_balance/anexos/anexo_18.h"
#include "general_balance/anexos/anexo_19.h"
#include "general_balance/anexos/anexo_26.h"
#include "general_balance/anexos/demonstrativos.h"

namespace general_balance::tela {
namespace {

Table Estrutura18(int /*grupo*/) {
    return Cria_Tabela_XML18();
}

void LinhasFixas18(Table& conjunto, int /*grupo*/, int entidade) {
    Conteudo_Anexo19(conjunto, entidade);
}

QStringList AntesDeSalvar18(Execucao& /*execucao*/, std::span<Table> grupos) {
    Calcular_Colunas(grupos[0]);
    return {};
}

Table Estrutura19(int /*grupo*/) {
    return Cria_Tabela_XML19();
}

void LinhasFixas26(Table& conjunto, int grupo, int entidade) {
    constexpr void (*kConteudos[])(Table&, int) = {Conteudo_Anexo20_G1, Conteudo_Anexo20_G2, Conteudo_Anexo20_G3};
    if (grupo >= 1 && grupo <= 3)
        kConteudos[grupo - 1](conjunto, entidade);
}

QStringList AntesDeSalvar26(Execucao& /*execucao*/, std::span<Table> grupos) {
    Calcular_Colunas(grupos[0], grupos[1], grupos[2]);
    return {};
}

} // namespace

const GanchosDaTela kGanchosDaTela12{.imprime = ImprimirXML12};
const GanchosDaTela kGanchosDaTela13{.imprime = ImprimirXML13};
const GanchosDaTela kGanchosDaTela14{.imprime = ImprimirXML14};
const GanchosDaTela kGanchosDaTela14b{.imprime = ImprimirXML14b};
const GanchosDaTela kGanchosDaTela15{.estrutura = Cria_Tabela_XML15, .imprime = ImprimirXML15};
const GanchosDaTela kGanchosDaTela17{.imprime = ImprimirXML17};
const GanchosDaTela kGanchosDaTela18{
    .estrutura = Estrutura18, .linhasFixas = LinhasFixas18, .antesDeSalvar = AntesDeSalvar18, .imprime = ImprimirXML18};
const GanchosDaTela kGanchosDaTela19{.estrutura = Estrutura19,
                                     .calcula = DigitarXML19,
                                     .imprime = ImprimirXML19,
                                     .incluiLinha = Incluir_Anexo38,
                                     .linhasDoModelo = Conteudo_Anexo38};
const GanchosDaTela kGanchosDaTela26{.estrutura = Cria_Tabela_XML26,
                                     .linhasFixas = LinhasFixas26,
                                     .antesDeSalvar = AntesDeSalvar26,
                                     .imprime = ImprimirXML26};

} // namespace general_balance::tela
