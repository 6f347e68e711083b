// What a line of annex 3 takes month by month from one year's books: from the monthly revenue in memory, or for two
// states' lines by a reading of its own.
#pragma once

#include "fiscal_reports/readers/receitas_mensais.h"
#include "fiscal_reports/rreo3/medida.h"
#include "platform/values/currency.h"

#include <array>

namespace db {
class Connection;
}

namespace fiscal_reports::rreo3 {

// What a line takes from one year's books: the receipts of each month (January first) and the updated forecast up
// to `ateOMes`.
struct ValoresMensais {
    std::array<Currency, 12> meses;
    Currency previsao;
};

ValoresMensais Mede(const ReceitasMensais& receitas, const Condicao& condicao, int ateOMes);

// Rio Grande do Sul's loss to the FUNDEB of each month, January first: one reading of its own.
std::array<Currency, 12> PerdaDoFundeb(db::Connection& conexao);

// Rondônia's PACS/PSF from the expense: the personnel expense (3.1) liquidated each month on the budget's sheets
// whose fund and account link fit `condicao`, but the 'RD' commitments and the annulments of what reinforces them;
// the forecast is those sheets' appropriation with its changes up to `ateOMes`. One reading of its own.
ValoresMensais ProgramasPelaDespesa(db::Connection& conexao, const Condicao& condicao, int ateOMes);

} // namespace fiscal_reports::rreo3
