// The explanatory note and the errata of the health annex of the bimonthly fiscal report.
#include "demo/municipality/areas.h"

namespace demo {

void AddHealthReport(Year& year) {
    constexpr auto kAnexo = "ANEXO XII - Demonstrativo da Receita de Impostos e das Despesas Próprias com Saúde";
    year.books.Insert("LC101_NOTA",
                      {{"TIPO", "RRE"},
                       {"ANEXO", kAnexo},
                       {"PERIODO", "6"},
                       {"NOTAEXPLICATIVA", "A Lei Orgânica do Município fixa a aplicação mínima em saúde em 15%."}});
    year.books.Insert("PPA_LDO_NOTA", {{"TIPO", "RRE"},
                                       {"ANEXO", kAnexo},
                                       {"NOTAEXPLICATIVA", "Republicado para incluir as transferências do SUS."}});
}

} // namespace demo
