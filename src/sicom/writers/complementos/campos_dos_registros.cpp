#include "sicom/writers/complementos/campos_dos_registros.h"

namespace sicom {

Campo ValorDoRegistro(const Value& valor) {
    return V(13, valor);
}

Campo LeiDaDivida(const Value& numero, QDate data) {
    return N(8, numero.Text().trimmed() + (data.isValid() ? QString::number(data.year()) : ""));
}

} // namespace sicom
