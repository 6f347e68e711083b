// The typing of annex 05: its documents' structures, the default lines of its control table and their totals.
#pragma once

#include "platform/table/table.h"

#include <span>

namespace general_balance {

class ConjuntosDeDigitacao;
class Execucao;

class Execucao;

Table Cria_Tabela_XML05_G1();
// Groups 2 to 9.
Table Cria_Tabela_XML05_Programas();

// The seventeen lines of the control table, their values zero; a line already there is overwritten.
void Conteudo_Xml05_G1(Table& grupo1, int entidade);

// Lines 2, 6, 10 and 14 sum their three lines in columns 1 to 9, column 10 is 7 + 8 + 9 on every line; the
// programmes of groups 2 to 9 are numbered from 18 on, and an empty group gets one "--" line.
void Calcular_Colunas(Table& grupo1, std::span<Table> programas);

// Opens the nine documents in typing sets 1 to 9: a stored one as it is, a missing one with its group's fields;
// group 1 in line order.
void DigitarXML05(const Execucao& execucao, ConjuntosDeDigitacao& conjuntos);

// The annex as stored for the run's entity: the control table, then the programmes of each source under its title.
void ImprimirXML05(Execucao& execucao);

} // namespace general_balance
