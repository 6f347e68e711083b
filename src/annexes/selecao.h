// Reading what a selection dialog handed on.
#pragma once

#include "annexes/despacho.h"

namespace annexes {

// The trimmed value of the field; empty when the dialog did not fill it.
inline QString CampoDaSelecao(const Selecao& selecao, const char* nome) {
    const auto valor = selecao.find(nome);
    return valor == selecao.end() ? QString() : valor->second.trimmed();
}

} // namespace annexes
