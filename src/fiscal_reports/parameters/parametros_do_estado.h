// The switches that the states' own layouts of the current net revenue (RREO annex 3) and of the personnel expense
// (RGF annex 1) read of PARAMSTN and of the parameter documents, read once by one reader for both annexes.
#pragma once

#include "fiscal_reports/model/mascara.h"

#include <optional>

class TDM;

namespace db {
class Connection;
}

namespace fiscal_reports {

// Rondônia's IRRF, PACS/PSF and indemnifying allowances count only when switched on; its PACS/PSF comes from the
// revenue ("R") or from the expense ("D"), and in 2019's previous chart by the sheets' account links. Piauí's health
// programmes count by theirs.
struct ParametrosDoEstado {
    bool irrf = false;
    bool pacs = false;
    bool verbas = false;
    bool pacsPelaReceita = false; // PACS_RE_DESP "R"
    bool pacsPelaDespesa = false; // PACS_RE_DESP "D"
    // Switched off in so many words ("N"), which leaves the line out of annex 3's and annex 1's prints; a blank
    // switch only counts nothing.
    bool irrfDesligado = false;
    bool pacsDesligado = false;
    bool verbasDesligadas = false;
    Mascara vinculosPacsAnterior; // Rondônia's links of the previous exercise, on the sheet
    Mascara vinculosPiaui;        // Piauí's health-programme links
    Mascara vinculosPiauiAnterior;
    // Rondônia's CONTR: before December its contributions line keeps 1218.03 and 1218.04, in every layout.
    bool contribuicoesInteiras = false;
};

// The switches of the client's state `uf` in exercise `ano`, none for a state without them; `anterior` holds the
// previous year's books when they answer, or is null. Without Piauí's document it says so through `dm`, the message
// ending in `fimDaMensagem`, and gives nothing.
std::optional<ParametrosDoEstado> LeParametrosDoEstado(TDM& dm, db::Connection& conexao, db::Connection* anterior,
                                                       int ano, const QString& uf, const char* fimDaMensagem);

} // namespace fiscal_reports
