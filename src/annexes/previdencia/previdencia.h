// The pension-contribution annexes VII (the municipality's own scheme, RPPS) and VIII (the general scheme, RGPS), kept
// month by month and per entity in TCEMT_ANX_VII and TCEMT_ANX_VIII: the fill from the books and the carry-forward of
// their balances, whose columns and running accounts `annexes/previdencia/contas.h` describes.
#pragma once

#include <QString>

#include <vector>

class TDM;

namespace db {
class Connection;
}

namespace annexes {

// Computes the month of the entity (of every entity when it is empty) from the books and stores it, then chains the
// balances of each such entity from its oldest row on, all in one transaction: a failure leaves both tables as they
// were and raises. Tells of success, naming the entity and the month as given. An entity that is not registered, or
// no entity at all, fills nothing: that is told, and gives false. `tipoAnexo` "VII" is annex VII; any other text is
// annex VIII. A month that is no number raises before anything is read.
bool MontaDadosAnexos(TDM& dm, const QString& tipoAnexo, const QString& entidade, const QString& mes);

// The entities that a fill of the typed annexes may write, in order of code: the one named when it is registered, or
// every one when none is named. Where there is none it tells so, for nothing is to be filled.
std::vector<int> EntidadesParaPreencher(TDM& dm, const QString& entidade);

// Chains the entity's months of one year anew: each January opens with its own stored balances, a year without a
// January row at zero, every later month with the balances of the month before. Writes in the caller's transaction.
// Any `tipoAnexo` but "VII" and "VIII" does nothing.
void AtualizarSaldoAnterior_Atual(db::Connection& conexao, const QString& tipoAnexo, int entidade, const QString& ano);

} // namespace annexes
