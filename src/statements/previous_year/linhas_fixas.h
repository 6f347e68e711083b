// The financial balance's rows that stand whatever the books hold: the heading of each block, and the row that keeps
// a block's place when it has no line.
#pragma once

#include "statements/previous_year/linhas_guardadas.h"

namespace statements {

inline const QString kTituloDepositosRestituiveis = "DEPÓSITOS RESTITUÍVEIS E VALORES VINCULADOS";
inline const QString kTituloOutrosRecebimentos = "OUTROS RECEBIMENTOS EXTRAORÇAMENTÁRIOS";
inline const QString kTituloOutrosPagamentos = "OUTROS PAGAMENTOS EXTRAORÇAMENTÁRIOS";
// The council's share of the transfers. The level column holds 13 characters, so the code is its title cut.
inline const QString kDuodecimo = "REPASSE DUODÉCIMO";
inline const QString kDuodecimoDaCamara = "REPASSE DUODÉCIMO CÂMARA MUNICIPAL";

// The row of that key; raises for a key that is not one of them.
const LinhaGuardada& LinhaFixa(const QString& contabil);

} // namespace statements
