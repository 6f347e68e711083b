// Annex 16, the floating-debt statement (Anexo 17) as typed lines: computed from the statement when the annex is not
// stored, recomputed when the user asks, and edited on the typing tab, whose totals are recomputed before saving.
#pragma once

#include "platform/table/table.h"

namespace statements {
struct DividaFlutuante;
}

namespace general_balance {

class Execucao;

// ENTIDADE, NUMERO, TITULO, SALDO_ANTERIOR, INSCRICAO, BAIXAPGTO, BAIXACANC, TOTAL and FILTRO ("SOMA" or "SQL").
Table Cria_Tabela_XML16();

// Per group of the statement a sum line titled by the group, then a line per year or account; last the sum line
// "TOTAL". The transfers between unprocessed and processed commitments go into INSCRICAO, so that every line closes
// at the statement's balance.
Table MontaXML16(const statements::DividaFlutuante& divida, int entidade);

// In NUMERO order: TOTAL = SALDO_ANTERIOR + INSCRICAO - BAIXAPGTO - BAIXACANC on every line; a sum line holds the sums
// of the lines up to the next sum line, the last sum line those of all lines.
void Calcular_Colunas_XML16(Table& linhas);

bool Cria_Xml16(Execucao& execucao, const QString& arquivo);

// The statement itself, as the books give it, not the typed lines.
void ImprimirXML16(Execucao& execucao);
// With each creditor under its account, when `detalhaCredores`.
void ImprimeDividaFlutuante(Execucao& execucao, bool detalhaCredores, const QString& procedimento);

} // namespace general_balance
