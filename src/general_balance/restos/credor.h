// Whether a creditor's taxpayer number may go to the court.
#pragma once

#include <QString>

namespace general_balance {

// `codigoTipo` is DESFOR.CODTIP: "01" a company, whose CNPJ must check; "02" a person, whose CPF must check. Any
// other kind is refused. Punctuation in `credor` is ignored.
bool ValidaCredor(const QString& codigoTipo, const QString& credor);

} // namespace general_balance
