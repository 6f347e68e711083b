// The lines of RREO annex 8 that the annex computes itself from other lines: the totals of the FUNDEB deductions,
// the FUNDEB indicators and the deductions and percentage of the constitutional minimum of 25 %.
#pragma once

#include "fiscal_reports/rreo8/quantias.h"

namespace fiscal_reports::rreo8 {

// What the own steps take as spent: committed at the sixth bimester (and in GO's layout), liquidated before.
struct Contexto {
    Variante variante;
    bool pi;           // the national lines of PI, whose complement and surplus deductions differ
    const char* gasto; // "DEMP_ACUMULADA" or "DLIQ_ACUMULADA"
    Currency linha31;  // typed: the FUNDEB surplus of the previous exercise spent in this one
};

// Lines 57, 60 and 63 (GO: also 66): the deductions' totals. Then lines 64 to 67 (GO: 67 to 70): the expense for
// the FUNDEB limit and the shares of the FUNDEB receipts spent on teachers' pay and on the rest.
void CalculaDeducoesEIndicadoresDoFundeb(LinhasDoAnexo& linhas, const Contexto& contexto);

// Lines 85 to 93 of the national layout: the deductions for the constitutional limit, the expense for the limit
// and its percentage of the tax revenue. Amounts from the books are in reais and divided here.
void CalculaDeducoesDoLimite(LinhasDoAnexo& linhas, const Contexto& contexto, Quantias& quantias);

// Lines 88 to 97 of GO's layout, with its own deductions (94).
void CalculaDeducoesDoLimiteDeGoias(LinhasDoAnexo& linhas, const Contexto& contexto, Quantias& quantias);

// The 2021 layout. Line 18: what must be applied beyond the FUNDEB's share, in the updated forecast and the
// collections.
void CalculaValorMinimo2021(LinhasDoAnexo& linhas);
// Lines 51 to 54, the FUNDEB's indicators of the constitution and of its law; and lines 56 and 57, the surplus spent
// up to the first four-month period counted up to the surplus allowed (`superavitPermitido`), and what is left of
// the surplus not applied (`superavitNaoAplicado`), both typed in the report's unit.
void CalculaIndicadoresDoFundeb2021(LinhasDoAnexo& linhas, Currency superavitPermitido, Currency superavitNaoAplicado);
// Lines 63 to 67, the expense for the constitutional limit and its deductions: committed at the sixth bimester,
// liquidated before.
void CalculaDespesaDoLimite2021(LinhasDoAnexo& linhas, int bimestre);
// Line 69: the 25 % required of the tax revenue, the expense for the limit and its share.
void CalculaLimiteConstitucional2021(LinhasDoAnexo& linhas);

} // namespace fiscal_reports::rreo8
