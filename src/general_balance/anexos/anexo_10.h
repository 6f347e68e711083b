// Annex 10, the budget margin: how much of the supplementary-credit margin that the budget law authorises the year's
// credits used. Computed from the books, then open to retyping.
#pragma once

#include "platform/table/table.h"

#include <QString>

namespace general_balance {

class Execucao;

// The stored document's fields, without lines.
Table Cria_Tabela_XML10();

// Writes the 18 lines of the catalogue, at zero, into a set that has none (a line of that number is updated).
void Conteudo_Xml10(Table& conjunto, int entidade);

// Computes the 18 lines from the whole database's credits and forecast (no query looks at the entity, which only
// names the document and its lines) and stores them. False after its message, the earlier document kept.
bool Cria_Xml10(Execucao& execucao, const QString& arquivo);

// After typing: the sum lines 1, 6, 11, 12, 17 and 18 from the typed ones (line 16 stays as typed), then the share of
// line 12 of every line from 12 on, 0 when line 12 is not above 0.
void Calcular_ColunasXML10(Table& linhas);

// The court's rules of the annex against the additional credits of annex 09 (table TCEMS_XML_009) and itself:
// findings to the report, true when there were none, or when the document is not stored. The engine runs no check of
// this annex: a caller may after stage 1.
bool BG_XML_10_Validar(Execucao& execucao, const QString& arquivo);

// Prints the stored lines of the run's entity; a blank report when there are none.
void ImprimirXML10(Execucao& execucao);

} // namespace general_balance
