// Sub-annexes VII and VIII: the pension contributions owed to the own scheme (RPPS) and to the general one (INSS), as
// the typed or filled rows of TCEMT_ANX_VII and TCEMT_ANX_VIII hold them, over the months of the period.
#pragma once

#include "annexes/contexto.h"
#include "annexes/previdencia/contas.h"
#include "platform/table/table.h"

namespace annexes {

// MATRIZ (the entity of a matrix, 0 for one of all), SEGURADOS and VALOR1 to VALOR8, four rows to a matrix. The
// balances brought forward are those of the period's first month, those carried forward of its last; the movements
// are summed. The own scheme prints one matrix; the general one a matrix for each entity of the scope. Nothing when the
// period has no row, nor, for the own scheme, when its rows hold no value.
Table CarregaContribuicoes(TDM& dm, const Contexto& contexto, Regime regime);
void ImprimeContribuicoesAoRegimeProprio(TDM& dm, const Contexto& contexto);
void ImprimeContribuicoesAoRegimeGeral(TDM& dm, const Contexto& contexto);

// After a month of the own scheme is typed: the entity's months of that month's year chained anew, in one transaction.
// A refusal rolls back, says "Erro ao Gravar o Registro!" and gives false, so that the form reads the rows again.
bool EncadeiaRegimeProprio(TDM& dm, int entidade, const QString& ano);

// The entity's extra-budget accounts that a configuration of VII or VIII may name (EMPRESA, EXTRA, BALCO_TCE and
// DESCRICAO), by number.
Table FichasExtras(TDM& dm, int entidade);

} // namespace annexes
