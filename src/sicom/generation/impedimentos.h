// What keeps a run from starting, as the run itself checks it.
#pragma once

#include "sicom/generation/catalogo.h"
#include "sicom/generation/log_erros.h"

#include <optional>

namespace sicom {

class Remessa;

// Logs the court codes that are missing. It looks at every entity, not only at the one being delivered.
void VerificaCodigosDoTCE(Remessa& remessa, LogErros& log);

// Logs the month's rows that the files of a run of this kind would leave out, as they lack a row they are read
// through: the commitment's budget sheet, its unit or the creditor, the sheet of a liquidation's or a payment's
// commitment, the unit of an amendment's sheet or of a revenue entry's sheet; of what is typed in registers, the unit
// of a complement, the type of a debt's movement, the creditor and works of a contract, the supplier of a bidder or of
// a phase's responsible, the vehicle of a fuel requisition, the unit of a work. One query per check, whatever the
// books.
void VerificaRegistrosDoMes(Remessa& remessa, TipoArq tipo, LogErros& log);

// The message that stops the run when the entity or the municipality lacks its code or type.
std::optional<QString> ImpedimentoDaEntidade(Remessa& remessa);

// The message that stops a monthly run when the month's journal is not posted or not numbered.
std::optional<QString> ImpedimentoDoMes(Remessa& remessa);

} // namespace sicom
