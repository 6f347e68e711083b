#include "general_balance/tela/ganchos_digitados.h"

#include "general_balance/anexos/anexo_39.h"
#include "general_balance/execucao.h"

namespace general_balance::tela {
namespace {

// A document of 2019 kept in an older layout: the group, the field whose type tells it, and its position.
struct LayoutAnterior {
    int grupo = 0;
    const char* campo = nullptr;
    int posicao = 0;
};

template <const AnexoDigitado& kAnexo>
constexpr GanchosDaTela GanchosDaTelaDigitada(LayoutAnterior anterior = {}) {
    return {.estrutura = [](int grupo) { return DocumentoVazio(kAnexo, grupo); },
            .abre =
                [](Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& /*documento*/) {
                    return DigitarXML(execucao, conjuntos, kAnexo,
                                      NomesDosDocumentos(kAnexo, execucao.chaves.entidadePadrao));
                },
            .preenche =
                [](Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& /*documento*/) {
                    Conteudo_Xml(execucao, conjuntos, kAnexo,
                                 NomesDosDocumentos(kAnexo, execucao.chaves.entidadePadrao));
                },
            .antesDeSalvar =
                [](Execucao& /*execucao*/, std::span<Table> grupos) {
                    Calcular_Colunas(kAnexo, grupos);
                    return QStringList();
                },
            .imprime = [](Execucao& execucao) { ImprimeDigitado(execucao, kAnexo); },
            .grupoDaAtualizacao = anterior.grupo,
            .campoDaAtualizacao = anterior.campo,
            .posicaoDaAtualizacao = anterior.posicao};
}

} // namespace

constinit const GanchosDaTela kGanchosDaTela39 = GanchosDaTelaDigitada<kAnexo39>();

} // namespace general_balance::tela
