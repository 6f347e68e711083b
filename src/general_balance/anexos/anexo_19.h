// Annex 19, the revenue forecast against the collected of the closed year, consolidated: annex 07 as the closed year's
// books stored it, which the user may correct or import from a text file.
#pragma once

#include "platform/table/table.h"

#include <array>

class TDM;

namespace general_balance {

class Execucao;

Table Cria_Tabela_XML19();

// Stores as `arquivo` the closed year's annex 07 of the run's entity ("BG_ANEXO_10.XML" when that year is 2019);
// true without storing anything when there are no closed-year books or no such document. False after its message.
bool DigitarXML19(Execucao& execucao, const QString& arquivo);

// The lines of annex 07's model file among the auxiliary tables, when it is there, written into an empty document.
void Conteudo_Anexo38(TDM& dm, Table& documento, int entidade);

// One line of the imported text file: the line of that number is edited, or one is appended for the entity.
void Incluir_Anexo38(Table& documento, int entidade, int linha, const QString& categoria, const QString& descricao,
                     const std::array<Currency, 4>& valores);

// The stored lines for the run's entity, as annex 07 prints them.
void ImprimirXML19(Execucao& execucao);

} // namespace general_balance
