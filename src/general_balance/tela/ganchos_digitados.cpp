#include "general_balance/tela/ganchos_digitados.h"

#include "general_balance/anexos/anexo_39.h"
#include "general_balance/anexos/anexo_40.h"
#include "general_balance/anexos/anexo_41.h"
#include "general_balance/anexos/anexo_42.h"
#include "general_balance/anexos/anexo_43.h"
#include "general_balance/execucao.h"

namespace general_balance::tela {

RespostaDaDigitacao AbreDigitado(const AnexoDigitado& anexo, Execucao& execucao, ConjuntosDeDigitacao& conjuntos) {
    return DigitarXML(execucao, conjuntos, anexo, NomesDosDocumentos(anexo, execucao.chaves.entidadePadrao));
}

void PreencheDigitado(const AnexoDigitado& anexo, Execucao& execucao, ConjuntosDeDigitacao& conjuntos) {
    Conteudo_Xml(execucao, conjuntos, anexo, NomesDosDocumentos(anexo, execucao.chaves.entidadePadrao));
}

constinit const GanchosDaTela kGanchosDaTela39 = GanchosDaTelaDigitada<kAnexo39>();
constinit const GanchosDaTela kGanchosDaTela40 = GanchosDaTelaDigitada<kAnexo40>();
constinit const GanchosDaTela kGanchosDaTela41 = GanchosDaTelaDigitada<kAnexo41>();
constinit const GanchosDaTela kGanchosDaTela42 = GanchosDaTelaDigitada<kAnexo42>();
// 2019's group 3 kept its values as currency: such a document is rebuilt with floating-point ones.
constinit const GanchosDaTela kGanchosDaTela43 =
    GanchosDaTelaDigitada<kAnexo43>({.grupo = 3, .campo = "ANOCORRENTE", .posicao = 9});

} // namespace general_balance::tela
