#include "core/version.h"

#include "core/util/text.h"

QString VersaoSistema(const QString& texto) {
    return EmBranco(texto) ? QString(SICOM_VERSION) : texto + " (" SICOM_VERSION ")";
}

QString TituloDoPrograma() {
    return "SICOM";
}
