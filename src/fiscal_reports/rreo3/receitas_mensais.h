// The revenue of one year's books month by month, each source read once: the sheets, their receipts and their
// forecast changes. Every line of annex 3 then picks its sheets in memory.
#pragma once

#include "fiscal_reports/rreo3/medida.h"
#include "platform/values/currency.h"

#include <array>
#include <map>

namespace db {
class Connection;
}

namespace fiscal_reports::rreo3 {

struct FichaMensal {
    Codigo codre;
    Codigo compensacao; // COMPFR_STN
    Codigo tipo;        // TIPO, 'CF' for the compensation sheets
    bool orcamentaria;  // EXTRA = 'N'
    bool previdencia;   // of the pension fund's entity (TABEMPRESA.TIPO 8)
    Currency previsto;  // TOTOR
    Codigo fonCodigo;   // FONCODIGO
    std::optional<int> fonro;
    Codigo vinculo; // VINGRUPO || VINCODIGO
    Codigo vinGrupo;
};

// The receipts or forecast changes of a sheet in a month, by the sheet that a deduction reduces (null when none).
struct MovimentoMensal {
    int ficha;
    std::optional<int> deduzida;
    int mes;
    Currency valor;
};

struct ReceitasMensais {
    std::map<int, FichaMensal> fichas;
    std::vector<MovimentoMensal> arrecadacoes;
    std::vector<MovimentoMensal> alteracoes;

    static ReceitasMensais Le(db::Connection& conexao);
};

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
