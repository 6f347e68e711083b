// Annex 11, the budget balance (legal annex 12): the budget-balance statement's revenue, expense and both payables
// tables laid on the court's 117 lines in four groups.
#pragma once

#include "platform/table/table.h"

#include <QString>

namespace general_balance {

class Execucao;

// The stored document's fields, without lines.
Table Cria_Tabela_XML11();

// Computes the annex from the run's budget-balance statement and stores it, with copies of the statement's tables.
// When the statement gave nothing (it has said why) nothing is stored; false then, and after its message.
bool Cria_Xml11(Execucao& execucao, const QString& arquivo);

// The court's consistency rules of the annex over the stored documents of annexes 11, 07, 70, 12, 20 and 21, in that
// order of arguments: findings to the report, true when there were none. A document not stored, or without lines of
// the run's entity, counts as zeros, annex 11's too. The engine runs no check of this annex: a caller may after
// stage 1.
bool BG_XML_11_Validar(Execucao& execucao, const QString& arquivo, const QString& arquivo2, const QString& arquivo3,
                       const QString& arquivo4, const QString& arquivo5, const QString& arquivo6);

// Prints the budget-balance statement of the run's entity, computed afresh; nothing when it gave nothing.
void ImprimirXML11(Execucao& execucao);

} // namespace general_balance
