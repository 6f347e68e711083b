// What an "SQL" line of RREO annex 3 takes from the books: the revenue sheets whose receipts it adds month by month,
// in the exercise's chart and in the previous exercise's.
#pragma once

#include "fiscal_reports/model/linha.h"
#include "fiscal_reports/model/mascara.h"

#include <optional>
#include <vector>

namespace fiscal_reports::rreo3 {

// The sheets of a line: their revenue code (CODRE), where the line says so also their compensation code
// (COMPFR_STN) and the pension fund as their entity (TABEMPRESA.TIPO 8). `deCompensacao` adds the codes that count
// only on sheets of TIPO 'CF'. A line without deductions takes none of the deduction receipts that reduce its
// revenue; the others take those of the codes 9… but 95…, 97… and 999…, the FUNDEB's lines and the non-budgetary.
//
// The states' layouts also test the sheet's fund (FONCODIGO, FONRO) and account link (VINGRUPO || VINCODIGO), on
// the sheet and, for a deduction, on the sheet it reduces; and some name the reduced sheets' codes apart
// (`deduzidas`).
struct Condicao {
    Mascara codigo;
    std::optional<Mascara> compensacao;
    bool previdencia = false;
    Mascara deCompensacao;
    bool comDeducoes = true;
    // The deduction receipts' own codes, where a line names them; the reduced sheet must then exist.
    std::optional<Mascara> deducoes;
    Mascara fonCodigo;
    std::vector<int> fonros;
    std::optional<Mascara> vinculo;
    std::optional<Mascara> vinGrupo; // VINGRUPO alone
    std::optional<Mascara> deduzidas;
    bool deducaoDeQualquerCodigo = false; // every receipt that reduces such a sheet, whatever its own code
};

struct Medida {
    Condicao atual;
    std::optional<Condicao> anterior; // the previous exercise's chart, where it differs
    bool comPrevisao = true;          // São Paulo's and Rio Grande do Sul's layouts leave the forecast at 0
    bool perdaDoFundeb = false;       // Rio Grande do Sul's loss to the FUNDEB, by a reading of its own
    // Rondônia's PACS/PSF from the expense: the personnel liquidations and the appropriations of the sheets whose
    // fund and link the condition names, by a reading of its own.
    bool programasPelaDespesa = false;
};

using Catalogo3 = Catalogo<Medida>;

} // namespace fiscal_reports::rreo3
