// Annex 188, the works and services by government function: group 1 pre-filled from the commitments and then typed,
// group 2 the works in progress.
#pragma once

#include "platform/table/table.h"

#include <QStringList>

namespace db {
class Connection;
}

namespace general_balance {

class ConjuntosDeDigitacao;
class Execucao;

Table Cria_Tabela_XML188_G1();
Table Cria_Tabela_XML188_G2();

// Group 1 from the year's commitments: function 28 wholly as special operations, elsewhere the elements 4.4.90.33,
// .35, .39 and .51. Replaces the stored group 1 only when it was filled; false after its message.
bool Cria_Xml88(Execucao& execucao, const QString& arquivo);

// Opens the two documents in typing sets 1 and 2, a stored group 1 as it is (typed lines are never thrown away by
// opening them), a missing one with its group's fields.
void DigitarXML188(const Execucao& execucao, ConjuntosDeDigitacao& conjuntos);

// The lines on codes of function and subfunction that the books do not know; empty when all are known.
QStringList ValidarFuncaoSubFuncao(db::Connection& conexao, const Table& grupo1);

// Both groups as stored for the run's entity: the specification by function, then the works in progress.
void ImprimirXML188(Execucao& execucao);

} // namespace general_balance
