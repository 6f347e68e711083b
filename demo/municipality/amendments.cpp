// The decrees that change the budget. The prefecture's March has one of every kind but the forecast's surplus, which
// the pension fund spends on the year's last day.
#include "demo/municipality/areas.h"
#include "demo/municipality/budget.h"

namespace demo {
namespace {

void Supplement(Year& year, QDate day, int empresa) {
    Books& books = year.books;
    const Lei lei = LeiOrcamentaria(year);
    const FichaDespesa reduced = books.Despesa(empresa, "3.3.90.39");
    const Currency valor = year.random.Around(reduced.dotacao.MulDiv(1, 100), 30);
    Decretar(books, {day, lei.numero, lei.data, {{books.Despesa(empresa, "3.1.90.11"), valor}, {reduced, -valor}}});
}

// A special credit from last year's surplus, under a law of its own, and one that is opened again.
void OpenSpecialCredits(Year& year, QDate day) {
    Books& books = year.books;
    const int budgetLaw = LeiOrcamentaria(year).numero.toInt();
    const FichaDespesa novo =
        AbrirFicha(books, books.Despesa(kPrefeitura, "3.3.90.47"), "3.3.90.93.00", Credito::Especial);
    const FichaDespesa reaberto =
        AbrirFicha(books, books.Despesa(kPrefeitura, "3.3.50.43"), "4.4.90.52.00", Credito::Especial);
    Decretar(books, {day, QString::number(budgetLaw + 9), day.addDays(-4), {{novo, 48'500_brl, Recurso::Superavit}}});
    Decretar(books, {day,
                     QString::number(budgetLaw - 6),
                     QDate(books.Ano() - 1, 10, 22),
                     {{reaberto, 36'270.80_brl, Recurso::Superavit, true}}});
    year.On(4, 14, [&books, novo](QDate later) { EmpenharEPagar(books, {later, novo, 12'318.44_brl}); });
}

void Reallocate(Year& year, QDate day) {
    Books& books = year.books;
    const Currency valor = 15'400_brl;
    Decretar(books, {day,
                     QString::number(LeiOrcamentaria(year).numero.toInt() + 10),
                     day.addDays(-2),
                     {{books.Despesa(kPrefeitura, "3.3.90.33"), valor, Recurso::Remanejamento},
                      {books.Despesa(kPrefeitura, "3.3.90.35"), -valor, Recurso::Remanejamento}}});
}

// The decree cites no law, and credits an ordinary sheet that the budget left without an appropriation.
void SpendExcessRevenue(Year& year, QDate day) {
    Books& books = year.books;
    const Currency valor = 27'350.25_brl;
    AlterarPrevisao(books, books.Receita(kPrefeitura, "1118.02.3.1"), day, valor);
    const FichaDespesa ficha =
        AbrirFicha(books, books.Despesa(kPrefeitura, "3.3.90.14"), "3.3.90.30.00", Credito::Ordinario);
    Decretar(books, {.data = day, .alteracoes = {{ficha, valor, Recurso::ExcessoDeArrecadacao}}});
}

// On the year's last day, the surplus that the forecast shows of the pension fund's administration rate, a source of
// the second class of credit, buys equipment.
void SpendForecastSurplus(Year& year, QDate day) {
    const Lei lei = LeiOrcamentaria(year);
    Decretar(year.books, {day,
                          lei.numero,
                          lei.data,
                          {{year.books.Despesa(kPrevidencia, "4.4.90.52"), 9'120.35_brl, Recurso::SuperavitPrevisto}}});
}

} // namespace

void AddAmendments(Year& year) {
    for (const int mes : {3, 6, 10}) {
        for (const int empresa : year.books.Empresas())
            year.On(mes, 5, [&year, empresa](QDate day) { Supplement(year, day, empresa); });
    }
    year.On(3, 13, std::bind_front(OpenSpecialCredits, std::ref(year)));
    year.On(3, 19, std::bind_front(Reallocate, std::ref(year)));
    year.On(3, 26, std::bind_front(SpendExcessRevenue, std::ref(year)));
    year.On(12, 31, std::bind_front(SpendForecastSurplus, std::ref(year)));
}

} // namespace demo
