// What the resolution-88 sub-annexes share besides their reader: the frame of their report, and the copy of a row of
// the books into a table of their own.
#pragma once

#include "annexes/contexto.h"
#include "core/print/relatorio.h"

namespace db {
class Row;
}

namespace annexes {

// The report of `layout`, headed by `empresa` as the sub-annexes show it, with the two title lines, the day of
// printing and the signatures that the screen chose.
Relatorio AbreSubanexo(TDM& dm, const Contexto& contexto, const QString& layout, int empresa, const QString& titulo,
                       const QString& subtitulo);

// The column of the same name, typed as the table's field; a null leaves the field as it is.
void CopiaCampo(const db::Row& linha, Row& copia, const Field& campo);

} // namespace annexes
