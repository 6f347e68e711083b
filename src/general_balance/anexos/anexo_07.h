// Annex 07, the revenue forecast against the collected on the court's lines.
#pragma once

#include <QString>

namespace general_balance {

// The court's model of the annex's lines, among the auxiliary files of the table folder.
inline const QString kModeloDoAnexo07 = "BalancoGeralReceitas2020_v1.xml";
// The program that brings the auxiliary files up to date.
inline const QString kAtualizador = "AtualizaArquivosAuxiliares.exe";

} // namespace general_balance
