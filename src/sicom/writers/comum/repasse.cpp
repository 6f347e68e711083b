#include "sicom/writers/comum/repasse.h"

#include "core/util/text.h"

namespace sicom {

QString SubtipoDoRepasse(const Value& seqTce, const Value& tipoDoDestino, const Value& destino) {
    if (!EmBranco(seqTce.Text()))
        return ("000" + seqTce.Text()).right(3);
    const QString tipo = tipoDoDestino.Text().trimmed();
    if (tipo == "2")
        return "001";
    if (tipo == "17")
        return "002";
    if (tipo == "12")
        return "003";
    if (destino.IsNull())
        return {};
    return "9" + ("00" + destino.Text()).right(2);
}

} // namespace sicom
