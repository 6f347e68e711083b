// The suite's own chart of accounts, CONPLA, which stands beside the court's.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

struct OwnAccount {
    const char* code;
    const char* title;
    const char* nature;
};

constexpr OwnAccount kOwnChart[] = {
    {"311100", "Caixa", "D"},
    {"311101", "Caixa da tesouraria", "D"},
    {"311200", "Bancos conta movimento", "D"},
    {"311201", "Contas correntes", "D"},
    {"311400", "Aplicações financeiras", "D"},
    {"311401", "Fundos e títulos", "D"},
    {"321100", "Restos a pagar", "C"},
    {"321101", "Restos a pagar processados", "C"},
    {"321102", "Restos a pagar não processados", "C"},
    {"323100", "Depósitos e consignações", "C"},
    {"323101", "Retenções e cauções", "C"},
    {"323500", "Realizável", "D"},
    {"323501", "Valores a recuperar e ajustes", "D"},
    {"323700", "Transferências entre entidades", "C"},
    {"323701", "Repasses financeiros", "C"},
};

} // namespace

void AddOwnChart(Year& year) {
    for (const OwnAccount& account : kOwnChart)
        year.books.Insert("CONPLA", {{"BALCO", account.code}, {"TITCO", account.title}, {"D_C", account.nature}});
}

} // namespace demo
