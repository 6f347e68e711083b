// Collections: every sheet in every month, a little below its forecast, with the FUNDEB's share deducted at once.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

constexpr int kPercentCollected = 95;

// Amendments arrive from March on, so that their earmark is new in that month's files.
int FirstMonth(const FichaReceita& ficha) {
    return ficha.codre.startsWith("1718.99") ? 3 : 1;
}

std::set<int> DeductedSheets(Books& books) {
    std::set<int> fichas;
    for (const db::Row& row : books.Database().Query("SELECT FICHA FROM RECORC_DEDUCOES"))
        fichas.insert(row.Int("FICHA"));
    return fichas;
}

void PlanCollections(Year& year, const FichaReceita& ficha, bool deducted) {
    Books& books = year.books;
    const ContaBancaria conta = books.Banco(ficha.empresa, ficha.fonte);
    const int perMonth = year.IsOpenYear() ? year.BySize(1, 20, 200) : year.BySize(1, 4, 40);
    const Currency usual = ficha.previsao.MulDiv(kPercentCollected, 100 * 12 * perMonth);
    for (int mes = FirstMonth(ficha); mes <= 12; ++mes) {
        for (int count = 0; count < perMonth; ++count) {
            const QDate day = year.WorkingDay(mes);
            const Currency valor = year.random.Around(usual, 8);
            year.agenda.On(day, [=, &books] {
                Arrecadar(books, {day, ficha, valor, conta});
                if (deducted)
                    Deduzir(books, {day, ficha, valor.MulDiv(1, 5).Rounded(), conta});
            });
        }
    }
}

// A tax that comes in through three accounts, and a collection and a deduction that are partly reversed.
void PlanMarchCases(Year& year) {
    Books& books = year.books;
    year.On(3, 10, [&year, &books](QDate day) {
        const FichaReceita iptu = books.Receita(kPrefeitura, "1118.01.1.1");
        Arrecadar(books, {day, iptu, 612.37_brl, books.Banco("101")});
        const Recebimento emDobro = Arrecadar(books, {day, iptu, 8'431.90_brl, books.Banco("103")});

        const FichaReceita fpm = books.Receita(kPrefeitura, "1718.01.2.1");
        Arrecadar(books, {day, fpm, 21'506.15_brl});
        const Recebimento deducao = Deduzir(books, {day, fpm, 4'801.23_brl});
        year.On(3, 17, [=, &books](QDate later) {
            Estornar(books, emDobro, later, 1'215.95_brl);
            Estornar(books, deducao, later, 500_brl);
        });
    });
}

} // namespace

void AddRevenue(Year& year) {
    const std::set<int> deducted = DeductedSheets(year.books);
    for (const FichaReceita& ficha : year.books.Receitas()) {
        // The sale of goods between the municipality's own bodies is forecast and never happens.
        if (!ficha.codre.startsWith('8'))
            PlanCollections(year, ficha, deducted.contains(ficha.numero));
    }
    PlanMarchCases(year);
}

} // namespace demo
