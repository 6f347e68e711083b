#include "demo/events/diario_proprio.h"

#include <algorithm>
#include <cstring>

namespace demo {
namespace {

constexpr Sequence kLinhas{"CONDIA", "SEQUENCIA"};

// The court's accounts by their first digits, the longer prefix first where two overlap.
struct Correspondencia {
    const char* prefixo;
    const char* conta;
};

// clang-format off
constexpr Correspondencia kCorrespondencias[] = {
    // The patrimonial system: money, what is held for others and what is owed
    {"111110100", "311101"}, // the cash box
    {"1111150",   "311401"}, // investments
    {"114",       "311401"},
    {"1111",      "311201"}, // current accounts
    {"1138",      "323501"}, // to be recovered
    {"1149",      "323501"},
    {"1",         "351101"}, // every other asset
    {"2188",      "323101"}, // withheld and guarantees
    {"21",        "325101"}, // owed in the short term: liquidated, not yet paid
    {"22",        "361101"}, // owed in the long term
    {"2",         "391101"}, // the net equity
    // The economic system: every variation of the equity
    {"3",         "491101"},
    {"4",         "491101"},
    // The budget system
    {"5211",      "151101"}, // revenue forecast
    {"5212",      "151101"},
    {"52",        "152101"}, // appropriations and commitments issued
    {"53",        "155101"}, // carried commitments inscribed
    {"6211",      "161101"}, // revenue to be collected
    {"621",       "153101"}, // revenue collected and deducted
    {"62213",     "163101"}, // expense committed, liquidated and paid
    {"62",        "162101"}, // available credit
    {"632",       "321101"}, // carried commitments, processed
    {"63",        "321102"}, // carried commitments, not processed
    {"6",         "162101"},
    // The financial system: the funds and the controls
    {"7123",      "212101"}, // contracts
    {"722",       "213101"}, // disbursement schedule
    {"7",         "211101"}, // funds
    {"8123",      "243101"},
    {"822",       "244101"},
    {"82111",     "241101"}, // funds available
    {"8",         "242101"}, // funds committed, liquidated, withheld and used
};
// clang-format on

const Value& Coluna(const Fields& linha, const char* coluna) {
    static const Value kNulo;
    for (auto campo = linha.rbegin(); campo != linha.rend(); ++campo)
        if (std::strcmp(campo->column, coluna) == 0)
            return campo->value;
    return kNulo;
}

// The account of the suite's chart that stands for `balco` of the court's; `catec` is the expense code that the line
// carries, which parts the carried commitments of personnel from the rest.
QString ContaPropria(const QString& balco, const QString& catec) {
    for (const Correspondencia& correspondencia : kCorrespondencias) {
        if (!balco.startsWith(correspondencia.prefixo))
            continue;
        const QString conta = correspondencia.conta;
        // Of what is carried unprocessed, personnel and its employer contributions stand apart.
        if (conta == "321102" && catec.startsWith("3.1.90.13"))
            return "321105";
        if (conta == "321102" && catec.startsWith("3.1"))
            return "321104";
        return conta;
    }
    return {};
}

struct LinhaPropria {
    QString conta;
    Currency debito; // a credit when negative
};

// The suite's chart holds the revenue realized on the debit side of 153101, taken out of the forecast 151101, while
// 161101 keeps the whole forecast: what the court credits to the revenue realized, the suite debits to it, and moves
// from its revenue to be collected to its forecast. A collection (the court's 6211 to 6212) so comes out as 153101
// debited against 151101, which is what the year's closing in the suite reads as the revenue collected.
std::vector<LinhaPropria> Espelho(const QString& conta, Currency debito) {
    if (conta == "153101")
        return {{conta, -debito}, {"151101", debito}, {"161101", debito}};
    return {{conta, debito}};
}

} // namespace

void LancarNoDiarioProprio(Books& books, std::span<const Fields> linhas) {
    if (linhas.empty())
        return;
    std::vector<LinhaPropria> somas;
    for (const Fields& linha : linhas) {
        const QString conta = ContaPropria(Coluna(linha, "BALCO").Text(), Coluna(linha, "CDCATEC").Text());
        const Currency debito = Coluna(linha, "DEBIT").Money() - Coluna(linha, "CREDI").Money();
        for (const LinhaPropria& parte : Espelho(conta, debito)) {
            auto soma = std::find_if(somas.begin(), somas.end(),
                                     [&](const LinhaPropria& outra) { return outra.conta == parte.conta; });
            if (soma == somas.end())
                somas.push_back(parte);
            else
                soma->debito += parte.debito;
        }
    }
    const Fields& entrada = linhas.front();
    for (const LinhaPropria& soma : somas) {
        if (soma.debito.IsZero())
            continue;
        books.Insert("CONDIA", {{"EMPRESA", Coluna(entrada, "UG")},
                                {"BALCO", soma.conta},
                                {"DATAE", Coluna(entrada, "DATAE")},
                                {"DEBIT", std::max(soma.debito, Currency())},
                                {"CREDI", std::max(-soma.debito, Currency())},
                                {"IE", Coluna(entrada, "IE")},
                                {"DISCRI", OrNull(Coluna(entrada, "DISCRI").Text().left(255))},
                                {"SEQUENCIA", books.Next(kLinhas)}});
    }
}

} // namespace demo
