// What keeps a run from starting, as the run itself checks it.
#pragma once

#include "sicom/generation/log_erros.h"

#include <optional>

namespace sicom {

class Remessa;

// Logs the court codes that are missing. It looks at every entity, not only at the one being delivered.
void VerificaCodigosDoTCE(Remessa& remessa, LogErros& log);

// Logs the month's commitments and annulments that the files would leave out, as they lack the budget sheet, the
// sheet's unit or the creditor that each of them is reported with.
void VerificaEmpenhosDoMes(Remessa& remessa, LogErros& log);

// The message that stops the run when the entity or the municipality lacks its code or type.
std::optional<QString> ImpedimentoDaEntidade(Remessa& remessa);

// The message that stops a monthly run when the month's journal is not posted or not numbered.
std::optional<QString> ImpedimentoDoMes(Remessa& remessa);

} // namespace sicom
