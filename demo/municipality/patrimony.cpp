// Entries that no budget document stands behind: interest accrued, depreciation, and agreements signed.
#include "demo/municipality/areas.h"
#include "demo/municipality/people.h"

namespace demo {
namespace {

// Interest accrues as a permanent debt, a little faster than the everyday spending pays it.
void PlanInterest(Year& year) {
    Books& books = year.books;
    const Conta aPagar = ContaDoCredor(books, "212510100 P", kBancoCredor);
    const Currency monthly = books.Despesa(kPrefeitura, "3.2.90.21").dotacao.MulDiv(80, 100 * 12).Rounded();
    for (int mes = 1; mes <= 12; ++mes) {
        year.On(mes, 2, [=, &books](QDate day) {
            Lancar(books, kPrefeitura, day, "Apropriação dos juros da dívida contratada", {"341110100"}, aPagar,
                   monthly);
        });
    }
    year.On(10, 15, [=, &books](QDate day) {
        Lancar(books, kPrefeitura, day, "Juros dispensados em renegociação", aPagar, {"464010000"}, 3'164.28_brl);
    });
}

void Depreciate(Year& year, QDate day) {
    for (const int empresa : year.books.Empresas()) {
        const Currency valor = (empresa == kPrefeitura ? 420'000_brl : 5'000_brl) * year.Scale();
        Lancar(year.books, empresa, day, "Depreciação dos bens móveis", {"333110100"}, {"123810100"},
               year.random.Around(valor, 10));
    }
}

void SignAgreements(Year& year, QDate day) {
    Lancar(year.books, kPrefeitura, day, "Convênio de pavimentação firmado com a União", {"711210100"}, {"811210101"},
           year.random.Around(380'000_brl, 20));
    Lancar(year.books, kPrefeitura, day, "Termo de colaboração com entidade assistencial", {"712210100"}, {"812210101"},
           year.random.Around(95'000_brl, 20));
}

} // namespace

void AddPatrimony(Year& year) {
    PlanInterest(year);
    year.On(2, 18, std::bind_front(SignAgreements, std::ref(year)));
    year.On(12, 30, std::bind_front(Depreciate, std::ref(year)));
}

} // namespace demo
