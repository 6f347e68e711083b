// Annex 07, the revenue forecast against the collected on the court's lines.
#pragma once

#include "platform/table/table.h"

#include <QString>

namespace general_balance {

// The court's model of the annex's lines, among the auxiliary files of the table folder.
inline const QString kModeloDoAnexo07 = "BalancoGeralReceitas2020_v1.xml";

class Execucao;
struct DescritorDoAnexo;

// The path of the auxiliary file `arquivo` in the table folder; empty, after telling the user to update the auxiliary
// files, when it is not there.
QString ArquivoAuxiliar(Execucao& execucao, const QString& arquivo);

// The fields and cells of its document, which annex 19 keeps too.
const DescritorDoAnexo& DescritorDoAnexo07();

// The lines of the court's model file as the document holds them before any amount: number, category, title.
Table LinhasDoModeloDoAnexo07(const QString& caminhoDoModelo, int entidade);

// Checks the stored document: the differences of every line against its forecast and collected, the totals of the
// court's layout of 1163 lines, and, in a consolidated balance, the deductions of transfers that must have been made.
// The findings go to the report; false when there were any, or when the document is not stored. The engine runs no
// check of this annex.
bool BG_XML_07_Validar(Execucao& execucao, const QString& arquivo);

} // namespace general_balance
