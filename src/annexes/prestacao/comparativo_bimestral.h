// The comparison of estimated and collected revenue by bimester, for the whole municipality: each heading of the
// revenue table with its forecast and collection in the bimester and in the exercise up to its end.
#pragma once

#include "annexes/contexto.h"
#include "platform/table/table.h"

namespace annexes {

// CODRE, NOME, ORC1, ARR1, DIFMAIS1, DIFMENOS1, ORC2, ARR2, DIFMAIS2, DIFMENOS2 in code order, without the headings
// that hold nothing.
Table CarregaComparativoBimestral(TDM& dm, const Contexto& contexto);
void ImprimeComparativoBimestral(TDM& dm, const Contexto& contexto);

// The headings above a code that an amount booked on it also reaches, nearest first: "1110.00.0.0.00" of level 3
// gives "1100.00.0.0.00" and "1000.00.0.0.00".
QStringList NiveisAcima(const QString& codigo, int nivel);

} // namespace annexes
