#include "general_balance/restos/credor.h"

#include "core/util/cpf_cnpj.h"
#include "core/util/text.h"

namespace general_balance {

bool ValidaCredor(const QString& codigoTipo, const QString& credor) {
    const QString numero = LimpaNumero(credor);
    if (numero.isEmpty())
        return false;
    if (codigoTipo == u"01")
        return ValidaCNPJ(numero);
    if (codigoTipo == u"02")
        return ValidaCPF(numero);
    return false;
}

} // namespace general_balance
