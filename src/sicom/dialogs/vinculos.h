// The resource-binding codes (VINCODIGO) with the names of their groups (VINGRUPO), as the binding dialog lists them.
#pragma once

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace sicom {

struct Vinculo {
    QString grupo;
    QString codigo;
    QString grupoNome;
    QString codigoNome;
};

// By group and code.
std::vector<Vinculo> CarregaVinculos(db::Connection& conexao);

} // namespace sicom
