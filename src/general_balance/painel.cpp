#include "general_balance/painel.h"

#include <algorithm>

namespace general_balance {

void PainelGravado::MarcaLinha(const QString& documento, Situacao situacao, const QString& texto) {
    const auto linha =
        std::find_if(linhas.rbegin(), linhas.rend(), [&](const Linha& l) { return l.documento == documento; });
    if (linha != linhas.rend()) {
        linha->situacao = situacao;
        linha->texto = texto;
    }
}

const PainelGravado::Linha* PainelGravado::Procura(const QString& documento) const {
    const auto linha =
        std::find_if(linhas.rbegin(), linhas.rend(), [&](const Linha& l) { return l.documento == documento; });
    return linha == linhas.rend() ? nullptr : &*linha;
}

} // namespace general_balance
