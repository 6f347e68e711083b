// What the user asks of one run.
#pragma once

#include "sicom/generation/catalogo.h"

#include <QStringList>

#include <optional>

namespace sicom {

struct Pedido {
    TipoArq tipo = TipoArq::Mensal;
    int entidade = 0;
    int mes = 0; // An annual delivery ignores it.
    QString caminho;
    QString caminhoDoc; // Where the annual delivery's law documents lie; may be empty.
    bool zipar = true;
    std::optional<QStringList> arquivos; // The codes of the files chosen; all of them when not given.
};

} // namespace sicom
