// Reserves of appropriation: on 8 June the prefecture reserves part of a sheet of consumables, commits against the
// reserve a week later, and holds another part of the sheet with an 'RD' commitment until November.
#include "demo/municipality/areas.h"

namespace demo {

void AddBudgetReserves(Year& year) {
    Books& books = year.books;
    const FichaDespesa ficha = books.Despesa(kPrefeitura, "3.3.90.30");
    constexpr int kReserva = 1;
    books.Insert("RESERVA", {{"FICHA", ficha.numero}, {"DATA", books.Dia(6, 8)}, {"VALOR", 1'800_brl}});
    year.On(6, 15, [=, &year, &books](QDate day) {
        const Empenho empenho = Empenhar(books, {.data = day, .ficha = ficha, .valor = 1'200_brl});
        books.Execute("UPDATE DESPES SET RESERVA = ? WHERE PKEMP = ?", {kReserva, empenho.pkemp});
        const Empenho reserva =
            Empenhar(books, {.data = day, .ficha = ficha, .valor = 900_brl, .tipo = TipoDeEmpenho::Reserva});
        // Released before the year ends, so that nothing of it is carried.
        year.agenda.On(books.Dia(11, 16), [=, &books] { AnularEmpenho(books, reserva, books.Dia(11, 16), 900_brl); });
    });
}

} // namespace demo
