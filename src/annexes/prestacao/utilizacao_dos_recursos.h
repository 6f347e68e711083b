// The automatic fill of sub-annex XXXII: what the pension entity liquidated in the month, by the use of the money.
#pragma once

#include <QString>

class TDM;

namespace annexes {

// Writes the four values into the entity's first row of the month (adding one when there is none), in one
// transaction, and tells the outcome; other columns and rows stay. False when the database refused it, after rolling
// back and saying "Erro ao Gravar o Registro!", and for an entity that is not registered, which is told and fills
// nothing.
bool PreencheUtilizacaoDosRecursos(TDM& dm, int entidade, int mes);

} // namespace annexes
