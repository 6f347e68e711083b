// Annex 38, the FUNDEB revenue: its writer is a row of the section writer (relatorios_fiscais.cpp); here is the
// check of the court's rules over the education annex's rows that it writes.
#pragma once

#include <QString>

namespace general_balance {

class Execucao;

// The 32 rules of annex 38 over the stored rows of RREO annex 8 (sixth bimester, each layout stored checked on its
// own), read once in the order of their codes: findings to the report under `arquivo`, true when there were none. A
// line that is not stored is not checked. The engine runs no check of this annex: a caller may after stage 1.
bool BG_XML_38_Validar(Execucao& execucao, const QString& arquivo);

} // namespace general_balance
