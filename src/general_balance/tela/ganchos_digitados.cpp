#include "general_balance/tela/ganchos_digitados.h"

#include "general_balance/anexos/anexo_39.h"
#include "general_balance/execucao.h"

namespace general_balance::tela {

RespostaDaDigitacao AbreDigitado(const AnexoDigitado& anexo, Execucao& execucao, ConjuntosDeDigitacao& conjuntos) {
    return DigitarXML(execucao, conjuntos, anexo, NomesDosDocumentos(anexo, execucao.chaves.entidadePadrao));
}

void PreencheDigitado(const AnexoDigitado& anexo, Execucao& execucao, ConjuntosDeDigitacao& conjuntos) {
    Conteudo_Xml(execucao, conjuntos, anexo, NomesDosDocumentos(anexo, execucao.chaves.entidadePadrao));
}

constinit const GanchosDaTela kGanchosDaTela39 = GanchosDaTelaDigitada<kAnexo39>();

} // namespace general_balance::tela
