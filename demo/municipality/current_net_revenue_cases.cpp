// What the current net revenue reads beyond the budget's usual revenues: the transfers that every municipality
// receives in most months, restitutions that reduce them, and the federal amendments told apart by their
// compensation code. None of them was forecast, so that the budget law stays balanced.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

// A revenue that arrives in every month but one.
struct Transferencia {
    const char* codre;
    Currency mensal;
    int mesSemReceita;
};

const Transferencia kTransferencias[] = {
    {"1118.02.4.1.00", 1'830.40_brl, 7},
    {"1718.01.5.1.00", 2'415.77_brl, 2},
    {"1718.06.1.1.00", 3'120.05_brl, 9},
    {"1728.01.3.1.00", 1'266.18_brl, 5},
};

// Restitutions of IPTU, ITR and the ISS's addition, through one deduction code that is not the FUNDEB's.
constexpr char kRestituicao[] = "9118.01.1.1.00";

} // namespace

void AddCurrentNetRevenueCases(Year& year) {
    Books& books = year.books;
    std::map<QString, FichaReceita> fichas;
    for (const Transferencia& transferencia : kTransferencias)
        fichas.emplace(transferencia.codre, Prever(books, {kPrefeitura, "020201", transferencia.codre}));
    const FichaReceita iptu = books.Receita(kPrefeitura, "1118.01.1.1.00", kFonteOrdinaria);
    for (const FichaReceita& deduzida : {iptu, fichas.at("1718.01.5.1.00"), fichas.at("1118.02.4.1.00")})
        PreverDeducao(books, deduzida, Currency(), kRestituicao);

    // The individual amendments of the special transfer, and those of the state's bench on the social assistance
    // transfers.
    books.Execute("UPDATE RECDIS SET COMPFR_STN = '3110' WHERE CODRE = '1718.99.1.1.01'", {});
    books.Execute("UPDATE RECDIS SET COMPFR_STN = '3120' WHERE CODRE = '1718.12.1.1.00'", {});

    for (const Transferencia& transferencia : kTransferencias) {
        const FichaReceita ficha = fichas.at(transferencia.codre);
        for (int mes = 1; mes <= 12; ++mes) {
            if (mes == transferencia.mesSemReceita)
                continue;
            const Currency valor = transferencia.mensal + Currency::FromCents(mes * 13);
            year.On(mes, 10, [&books, ficha, valor](QDate dia) { Arrecadar(books, {dia, ficha, valor}); });
        }
    }
    for (const auto& [mes, deduzida, valor] :
         {std::tuple(4, iptu, 312.40_brl), std::tuple(8, fichas.at("1718.01.5.1.00"), 95.12_brl),
          std::tuple(11, fichas.at("1118.02.4.1.00"), 41.07_brl)}) {
        year.On(mes, 20, [&books, deduzida, valor](QDate dia) { Deduzir(books, {dia, deduzida, valor}); });
    }
    if (!year.IsOpenYear()) {
        const FichaReceita emendas = Prever(books, {kPrefeitura, "020201", "1718.08.1.1.00"});
        year.On(6, 15, [&books, emendas](QDate dia) { Arrecadar(books, {dia, emendas, 25'000_brl}); });
        year.On(10, 15, [&books, emendas](QDate dia) { Arrecadar(books, {dia, emendas, 12'500_brl}); });
        return;
    }
    books.Insert("LC101_NOTA", {{"TIPO", "RRE"},
                                {"ANEXO", "ANEXO III - Demonstrativo da Receita Corrente Líquida"},
                                {"PERIODO", "12"},
                                {"NOTAEXPLICATIVA", "As emendas individuais e de bancada foram deduzidas da RCL."}});
    books.Insert("LC101_NOTA", {{"TIPO", "RGF"},
                                {"ANEXO", "ANEXO I - Demonstrativo da Despesa com Pessoal"},
                                {"PERIODO", "12"},
                                {"NOTAEXPLICATIVA", "A despesa bruta com pessoal inclui a do Poder Legislativo."}});
}

} // namespace demo
