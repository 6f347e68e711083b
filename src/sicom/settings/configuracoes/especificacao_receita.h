// The court's revenue specification, turned from its workbook or from a text export into the data packet of the
// program's revenue-code table: Codigo (digits only), Especificacao, Tipo and Superior (the parent's code).
#pragma once

#include "platform/base/progress.h"
#include "platform/files/spreadsheet/workbook.h"
#include "platform/table/table.h"

namespace sicom {

// The official workbook's three sheets: revenue codes of eight digits (those beginning with 9 left out), deduction
// codes given without their leading 9, and deduction codes of nine digits. Each sheet is read from its first row to
// its first blank code, or to the court's row limit. Raises an Error when a sheet is missing or gives no code. Each
// code copied is told to `progresso` as a stage of its own, "code - name", among the rows of its sheet.
Table EspecificacaoDaPlanilha(const std::vector<Worksheet>& planilhas, Progress& progresso);

// One revenue a line, fields parted by "|": unused, code, parent, kind, name. Raises for a line with fewer fields,
// and when no line is left.
Table EspecificacaoDoTexto(const QString& texto);

// Replaces the file only with a complete new one.
void GravaEspecificacao(const Table& especificacao, const QString& caminho);

} // namespace sicom
