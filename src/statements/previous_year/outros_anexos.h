// The rows of the by-source balance (ANEXO13B), the changes in net assets (ANEXO 15) and the cash flow (ANEXO 18):
// each defined with value 0, then filled by copying what the statement computed over the closed year.
#pragma once

#include "platform/table/table.h"
#include "statements/previous_year/linhas_guardadas.h"
#include "statements/sources/agrupamento_fonte.h"

namespace statements {

// The open year's sources of budget revenue of each entity, on the revenue and on the deductions side, and the totals.
void DefinirAnexo13B(const Ambiente& atual, const AgrupamentoFonte& agrupamento, const std::vector<int>& empresas,
                     LinhasGuardadas& linhas);
// The second and third levels of classes 3 and 4 of the court's chart, and the changes from the budget's execution.
void DefinirAnexo15(db::Connection& atual, const std::vector<int>& empresas, LinhasGuardadas& linhas);
// The lines of the statement and one for each government function.
void DefinirAnexo18(db::Connection& atual, const std::vector<int>& empresas, LinhasGuardadas& linhas);

// The copies add each line's amount of the closed year to its row; the first amount of a run replaces what the row
// held. A line without a row gets one.

// Of a side of the financial balance: `ingressos` for the receipts.
void AtualizaAnexo13(const Table& lado, bool ingressos, int empresa, LinhasGuardadas& linhas);
void AtualizaAnexo13B(const Table& fontes, int empresa, LinhasGuardadas& linhas);
enum class QuadroDoAnexo15 { VPA, VPD, VPQ };
void AtualizaAnexo15(const Table& quadro, QuadroDoAnexo15 qual, int empresa, LinhasGuardadas& linhas);
void AtualizaAnexo18(const Table& quadro, int empresa, LinhasGuardadas& linhas);

} // namespace statements
