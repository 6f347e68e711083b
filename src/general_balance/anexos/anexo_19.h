// Annex 19, the revenue forecast against the collected of the closed year, consolidated: annex 07 as the closed year's
// books stored it, which the user may correct or import from a text file.
#pragma once

#include "general_balance/digitacao.h"
#include "platform/table/table.h"

#include <array>

namespace general_balance {

class Execucao;

Table Cria_Tabela_XML19();

// Stores as `arquivo` the closed year's annex 07 of the run's entity ("BG_ANEXO_10.XML" when that year is 2019);
// true without storing anything when there are no closed-year books or no such document. False after its message.
bool DigitarXML19(Execucao& execucao, const QString& arquivo);

// Opens the stored document in typing set 1, or its fields; [false, "Ocorreu um problema no procedimento
// DigitarXML19." and the reason] when it does not read.
RespostaDaDigitacao DigitarXML19(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& arquivo);

// Into a set 1 that opened empty, the lines of annex 07's model file among the auxiliary tables, when it is there,
// through the sets' one insert.
void Conteudo_Anexo38(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& arquivo);

// One line of the imported text file: the line of that number is edited, or one is appended for the entity.
void Incluir_Anexo38(Table& documento, int entidade, int linha, const QString& categoria, const QString& descricao,
                     const std::array<Currency, 4>& valores);

// The stored lines for the run's entity, as annex 07 prints them.
void ImprimirXML19(Execucao& execucao);

} // namespace general_balance
