// The screen's hooks of the typed annexes, all over the one frame of anexos/familia.h: their structures, the opening
// for typing with the fixed lines, the totals before saving and the print. A member's row is one line:
//     constinit const GanchosDaTela kGanchosDaTela39 = GanchosDaTelaDigitada<kAnexo39>();
#pragma once

#include "general_balance/anexos/familia.h"
#include "general_balance/tela/telas.h"

namespace general_balance::tela {

// A document of 2019 kept in an older layout: the group, the field whose type tells it, and its position.
struct LayoutAnterior {
    int grupo = 0;
    const char* campo = nullptr;
    int posicao = 0;
};

// The annex's documents of the run's entity opened in the typing sets, and the fixed lines of each empty group.
RespostaDaDigitacao AbreDigitado(const AnexoDigitado& anexo, Execucao& execucao, ConjuntosDeDigitacao& conjuntos);
void PreencheDigitado(const AnexoDigitado& anexo, Execucao& execucao, ConjuntosDeDigitacao& conjuntos);

template <const AnexoDigitado& kAnexo>
constexpr GanchosDaTela GanchosDaTelaDigitada(LayoutAnterior anterior = {}) {
    return {.estrutura = [](int grupo) { return DocumentoVazio(kAnexo, grupo); },
            .abre = [](Execucao& execucao, ConjuntosDeDigitacao& conjuntos,
                       const QString& /*documento*/) { return AbreDigitado(kAnexo, execucao, conjuntos); },
            .preenche = [](Execucao& execucao, ConjuntosDeDigitacao& conjuntos,
                           const QString& /*documento*/) { PreencheDigitado(kAnexo, execucao, conjuntos); },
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

extern const GanchosDaTela kGanchosDaTela39;
extern const GanchosDaTela kGanchosDaTela40;
extern const GanchosDaTela kGanchosDaTela41;
extern const GanchosDaTela kGanchosDaTela42;
extern const GanchosDaTela kGanchosDaTela43;

} // namespace general_balance::tela
