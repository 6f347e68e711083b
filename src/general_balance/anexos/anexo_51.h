// Annex 51, the pension revenue against its forecast, pre-filled from the year's revenue of the pension entities.
#pragma once

#include "platform/table/table.h"

namespace general_balance {

class Execucao;

// The document's fields, without lines.
Table Cria_Tabela_XML51();

// Pre-fills the entity's lines and stores them as `arquivo`, replacing the stored document only when it has
// succeeded. False after its message.
bool DigitarXML51(Execucao& execucao, const QString& arquivo);

// The entity's stored lines, with the titles indented, and the note.
void ImprimirXML51(Execucao& execucao);

} // namespace general_balance
