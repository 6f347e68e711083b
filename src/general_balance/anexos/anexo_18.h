// Annex 18, the changes in net equity (Anexo 19): typed on fixed lines, from the opening balance to the closing one.
#pragma once

#include "platform/table/table.h"

namespace general_balance {

class Execucao;

Table Cria_Tabela_XML18();

// The fixed lines, their amounts zero; a line already there is overwritten.
void Conteudo_Anexo19(Table& documento, int entidade);

// TOTAL of each line is its eight amounts; the closing balance sums the lines above it.
void Calcular_Colunas(Table& documento);

// The lines as stored for the run's entity.
void ImprimirXML18(Execucao& execucao);

} // namespace general_balance
