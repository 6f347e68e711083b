// What an "SQL" line of RGF annex 1 takes from the books: the liquidations and commitments of its elements, in the
// exercise's chart and in the previous exercise's, with the source and assessment-date tests that some lines add.
#pragma once

#include "fiscal_reports/model/linha.h"
#include "fiscal_reports/model/mascara.h"

namespace fiscal_reports::rgf1 {

// Which source a line tests against the pension fund's sources '_.410%' and '_.420%': none, the sheet's, the
// commitment's, or (2020's line 15) the sheet's when the window ends in December and the commitment's otherwise.
enum class Fonte { Nenhuma, DaFicha, DoEmpenho, DaFichaEmDezembro };

// The pension fund's sources: its plans' own resources.
inline const QStringList kFontesVinculadas{"_.410%", "_.420%"};

// Where a state's layout takes a line from the revenue: the receipts of the sheets whose fund fits, with the
// deduction receipts (codes 9… but 999…, 95… and 97…) that reduce such a sheet. An empty part tests nothing.
struct CondicaoDeReceita {
    Mascara codre;
    Mascara fonCodigo;
    std::vector<int> fonros;
    std::optional<Mascara> vinculo;
    bool semDeducoes = false;
};

// A commitment qualifies when its element (COALESCE(CATEC_STN, CATEC)) fits `elemento` or its CATEC fits `catec`,
// its element fits none of `excetoElemento` and its CATEC none of `excetoCatec`; nulls fail as in SQL.
// `daPrevidencia` takes the entities of type 8 in place of the run's selection. The states' layouts add their
// sheet's fund (FONCODIGO and FONRO) and an account link of the sheet or of the commitment, or take the line from
// the revenue instead.
struct Condicao {
    Mascara elemento;
    Mascara catec;
    QStringList excetoElemento;
    Fonte fonte = Fonte::Nenhuma;
    bool daPrevidencia = false;
    QStringList excetoCatec;
    Mascara fonCodigoDaFicha;
    std::vector<int> fonrosDaFicha;
    std::optional<Mascara> vinculoDaFicha;
    std::optional<Mascara> vinculoDoEmpenho;
    std::optional<CondicaoDeReceita> receita;
    // São Paulo's inactive staff: the month's credits less debits on these accounts of the pension fund's entities
    // (entries but kinds 14 and 34) come off; in 2019 only in the months that have liquidations.
    std::optional<Mascara> razao;
    bool razaoNosMesesLiquidados = false;
    // São Paulo's inactive staff under its layout "N" (every layout in 2021) takes its restos from the extra-budget
    // sheets whatever the month.
    bool restosNasExtras = false;
    // Rio Grande do Sul's codes: the element, the previous chart's where CATEC is null; the code with its
    // sub-element; the court's code of the unit.
    Mascara catecOuAnterior;
    Mascara comSubdesdobro;
    QStringList codTce;
};

// Rio Grande do Sul's lines that have queries of their own: the active staff's other benefits less those of the
// units outside its own regime, the unprocessed restos of the personnel commitments, and the consortium's
// execution from the monthly balances.
enum class Propria { Nenhuma, OutrosBeneficios, Restos, Consorcio };

struct Medida {
    Condicao atual;
    Condicao anterior;     // the previous exercise's chart
    bool apuracao = false; // only expenses assessed before the window's first month (DT_APURACAO)
    // São Paulo's lists of the exercise's chart change in September: from then on, when the window reaches it.
    std::optional<Condicao> atualDeSetembro;
    Propria propria = Propria::Nenhuma;
};

using Catalogo1 = Catalogo<Medida>;

} // namespace fiscal_reports::rgf1
