// The builders of RREO annex 3's lines: one set for the national catalogue and for the states' layouts, which patch
// the national lines and add their own.
#pragma once

#include "fiscal_reports/rreo3/medida.h"

namespace fiscal_reports::rreo3 {

inline constexpr const char* kGrupo = "RECEITA";

// A revenue by its code, the same in both charts, or by one code in the exercise's chart and another in the
// previous exercise's.
Condicao C(Mascara codigo);
Medida M(Mascara codigo);
Medida M(Mascara atual, Mascara anterior);
Medida M(Condicao ambas);
Medida M(Condicao atual, Condicao anterior);

// The servers' contribution to the pension fund, on the fund's own sheets.
Condicao DoServidor(Mascara codigo);
// The deduction that forms the FUNDEB, which takes no deduction receipts of its own.
Medida DeducaoDoFundeb();

Linha<Medida> Sql(int codigo, Niveis niveis, const char* descricao, Medida medida, const char* impressao = "1");
Linha<Medida> Total(int codigo, Niveis niveis, const char* descricao, const char* impressao = "1");
// The caption row, last in every layout: its month columns hold the captions.
Linha<Medida> LinhaDosMeses();

} // namespace fiscal_reports::rreo3
