// Annex 26, the collection of the outstanding tax debt: typed on fixed lines in three documents, the actions taken
// (G1), the movement of the debt (G2) and the make-up of its balance (G3).
#pragma once

#include "platform/table/table.h"

namespace general_balance {

class Execucao;

// The fields of group 1, 2 or 3.
Table Cria_Tabela_XML26(int grupo);

// The fixed lines of each group, their amounts zero; a line already there is overwritten.
void Conteudo_Anexo20_G1(Table& documento, int entidade);
void Conteudo_Anexo20_G2(Table& documento, int entidade);
void Conteudo_Anexo20_G3(Table& documento, int entidade);

// G1's total sums the actions; G2's closing balance is the opening plus inscriptions less collections and
// cancellations; in G3 each line's total is its four parts and its share of the total is in LINHA_VALOR6, in per
// cent, the total line summing the debts.
void Calcular_Colunas(Table& grupo1, Table& grupo2, Table& grupo3);

// The three groups as stored for the run's entity.
void ImprimirXML26(Execucao& execucao);

} // namespace general_balance
