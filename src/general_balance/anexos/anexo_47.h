// Annex 47, the teachers of basic education whom the entity pays: registration, CPF, name, post, class, workplace and
// pay. Typed, one row per teacher, or imported from a workbook, which replaces the whole list.
#pragma once

#include "general_balance/anexos/familia.h"

class Worksheet;

namespace general_balance {

extern const AnexoDigitado kAnexo47;

// The findings of a teacher's or a beneficiary's CPF, as the court words them: none for a valid one; an empty one is
// reported twice, and no message names its line.
QStringList AchadosDoCPF(const QString& cpf);

// The document without rows: what the workbook's import fills.
Table Cria_Tabela_XML47();

// The teachers of the worksheet, every row read before anything is stored: a row whose column A reads "Matrícula" is a
// heading and is skipped, any other (a blank one too) is the next teacher, numbered from 1. The CPF of column B gets
// its leading zeros back, column G is the pay. Raises an Error naming the cell when a CPF or an amount is no number or
// a text is longer than its field, and when the sheet holds no teacher.
Table ProfessoresDaPlanilhaXML47(const Worksheet& folha, int entidade);

} // namespace general_balance
