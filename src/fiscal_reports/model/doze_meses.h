// The twelve month columns of the reports over the twelve months that end at a reference month (RREO annex 3, RGF
// annex 1): MES12 is the reference month, MES1 the month eleven months before, and the caption row (FILTRO "MES",
// code 0) holds in each column its month and year as a number.
#pragma once

#include "fiscal_reports/model/linhas.h"

namespace fiscal_reports {

inline constexpr const char* kMeses[] = {"MES1", "MES2", "MES3", "MES4",  "MES5",  "MES6",
                                         "MES7", "MES8", "MES9", "MES10", "MES11", "MES12"};

// MES1 to MES12 followed by the annex's own value columns.
std::vector<ColunaDeValor> ColunasDosMeses(std::initializer_list<const char*> outras);
// The same as the columns that a sum adds.
std::vector<const char*> SomadasComOsMeses(std::initializer_list<const char*> outras);

// The caption of month column `coluna` (1 to 12) of a report whose last column is `mes` of `ano`: the month's
// digits followed by the year, 122020 for December 2020 and 12020 for January.
int LegendaDoMes(int coluna, int mes, int ano);
// A stored caption as printed: 122020 reads DEZ/2020 and 12020 JAN/2020; anything else as it stands.
QString LegendaImpressa(Currency legenda);

} // namespace fiscal_reports
