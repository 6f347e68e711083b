// Annex 15, the funded debt (Anexo 16): typed, one document for the internal debt and one for the external.
#pragma once

#include "platform/table/table.h"

namespace general_balance {

class Execucao;

// The fields of group 1 (internal) and 2 (external, with the currency after the creditor).
Table Cria_Tabela_XML15(int grupo);

// Both groups as stored for the run's entity, a table each.
void ImprimirXML15(Execucao& execucao);

} // namespace general_balance
