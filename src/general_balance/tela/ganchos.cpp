#include "general_balance/tela/ganchos.h"

#include "general_balance/anexos/anexo_01.h"
#include "general_balance/anexos/anexo_05.h"
#include "general_balance/anexos/anexo_188.h"
#include "general_balance/anexos/anexo_247.h"
#include "general_balance/anexos/categorias_economicas.h"
#include "general_balance/anexos/comparativo_da_receita.h"
#include "general_balance/execucao.h"

namespace general_balance::tela {
namespace {

Table Estrutura05(int grupo) {
    return grupo == 1 ? Cria_Tabela_XML05_G1() : Cria_Tabela_XML05_Programas();
}

void LinhasFixas05(Table& conjunto, int grupo, int entidade) {
    if (grupo == 1)
        Conteudo_Xml05_G1(conjunto, entidade);
}

QStringList AntesDeSalvar05(Execucao& /*execucao*/, std::span<Table> grupos) {
    Calcular_Colunas(grupos[0], grupos.subspan(1));
    return {};
}

Table Estrutura01(int /*grupo*/) {
    return Cria_Tabela_XML01();
}

Table Estrutura188(int grupo) {
    return grupo == 1 ? Cria_Tabela_XML188_G1() : Cria_Tabela_XML188_G2();
}

QStringList AntesDeSalvar188(Execucao& execucao, std::span<Table> grupos) {
    return ValidarFuncaoSubFuncao(execucao.dm.Conexao(), grupos[0]);
}

} // namespace

const GanchosDaTela kGanchosDaTela01{.estrutura = Estrutura01,
                                     .abre = DigitarXML01,
                                     .preenche = Conteudo_XML01,
                                     .novaLinha = NovaLinhaXML01,
                                     .calcula = Cria_Xml01,
                                     .imprime = ImprimirXML01};
const GanchosDaTela kGanchosDaTela02{.imprime = ImprimirXML02};
const GanchosDaTela kGanchosDaTela07{.imprime = ImprimirXML07};
const GanchosDaTela kGanchosDaTela05{
    .estrutura = Estrutura05, .linhasFixas = LinhasFixas05, .antesDeSalvar = AntesDeSalvar05, .imprime = ImprimirXML05};
const GanchosDaTela kGanchosDaTela188{
    .estrutura = Estrutura188, .calcula = Cria_Xml88, .antesDeSalvar = AntesDeSalvar188, .imprime = ImprimirXML188};
const GanchosDaTela kGanchosDaTela247{.imprime = ImprimirXML247};

} // namespace general_balance::tela
