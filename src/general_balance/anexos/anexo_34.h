// Annex 34, the movement of the fixed assets by account of the court's chart.
#pragma once

#include "platform/table/table.h"

namespace general_balance {

class Execucao;

// The document's fields, without lines.
Table Cria_Tabela_XML34();

// Pre-fills the entity's lines and stores them as `arquivo`, replacing the stored document only when it has
// succeeded. False after its message.
bool DigitarXML34(Execucao& execucao, const QString& arquivo);

// The current balance of every line from its opening balance and movements, as the typing grid's save does.
void Calcular_ColunasXML34(Table& linhas);

// The entity's stored lines, with their total and note.
void ImprimirXML34(Execucao& execucao);

} // namespace general_balance
