#include "statements/frame/parametros.h"

#include "platform/values/dates.h"

namespace statements {

QString Parametros::Periodo() const {
    return mes + '(' + FormatDate(data) + ')';
}

QString Parametros::TipoComIntra() const {
    return excluiIntra ? descTipoBalanco + " - Desconsiderando as contas INTRA-OFSS" : descTipoBalanco;
}

} // namespace statements
