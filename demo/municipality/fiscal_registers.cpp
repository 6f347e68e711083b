// What the accountants type for the fiscal files: a consolidated debt of the prefecture with movements of every
// kind, and its complement to the fiscal-responsibility report for March.
#include "demo/municipality/areas.h"
#include "demo/municipality/entities.h"
#include "demo/municipality/people.h"

namespace demo {
namespace {

struct MovimentoDaDivida {
    const char* mes;
    const char* tipo; // 01 amortisation, 02 cancellation, 03 takeover, 04 restatement
    Currency valor;
};

constexpr int kDivida = 1;

} // namespace

void AddFiscalRegisters(Year& year) {
    Books& books = year.books;
    const QString codlo = TreasuryUnit(kPrefeitura);
    books.Insert("TCMGO_DIC", PartesDaUnidade(codlo) + Fields{{"CODDIC", kDivida},
                                                              {"DESCRICAO", "Financiamento de máquinas rodoviárias"},
                                                              {"EMPRESA", kPrefeitura},
                                                              {"TPLANCAMENTO", "03"},
                                                              {"LEI", 1843},
                                                              {"DTLEI", QDate(kOpenYear - 3, 6, 14)},
                                                              {"CODIF", kBancoCredor},
                                                              {"VLCONTRATO", 480'000_brl},
                                                              {"VLSALDOANT", 312'400_brl}});
    const MovimentoDaDivida movimentos[] = {
        {"02", "01", 8'150.40_brl}, {"03", "01", 8'150.40_brl}, {"03", "02", 1'200_brl},
        {"03", "03", 15'000_brl},   {"05", "04", 2'318.77_brl}, {"06", "01", 8'150.40_brl},
    };
    for (const MovimentoDaDivida& movimento : movimentos) {
        books.Insert("TCMGO_DIC_DETALHE", {{"CODDIC", kDivida},
                                           {"MESREF", movimento.mes},
                                           {"TPDETALHE", movimento.tipo},
                                           {"VLRDETALHE", movimento.valor}});
    }
    books.Insert("TCMGO_DCL", PartesDaUnidade(codlo) + Fields{{"EMPRESA", kPrefeitura},
                                                              {"MESREF", "03"},
                                                              {"VLCONCGARANTIA", 25'000_brl},
                                                              {"VLRECPRIVAT", Currency()},
                                                              {"VLINCCONTRIB", 1'250.30_brl},
                                                              {"VLINCCONCINST", 430_brl},
                                                              {"VLINSCRPNINCCONTR", 98.10_brl},
                                                              {"VLINSCRPNINCINST", 12.05_brl}});
}

} // namespace demo
