// What becomes of the commitments that earlier years left unpaid.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

enum class Fate { PaidInMarch, CancelledInMarch, LeftOwing, PaidEarly, Untouched };

// By a commitment's place among the prefecture's of its year, kind and purpose. The closed year leaves most of its own
// alone, so that the open one receives commitments of two years.
Fate FateOf(const Year& year, int place) {
    constexpr Fate kFirst[] = {Fate::PaidInMarch, Fate::CancelledInMarch, Fate::LeftOwing};
    if (!year.IsOpenYear())
        return place < 2 ? kFirst[place] : Fate::Untouched;
    return place < std::ssize(kFirst) ? kFirst[place] : Fate::PaidEarly;
}

Liquidacao Liquidated(Books& books, const RestoAberto& resto, QDate day) {
    return resto.liquidacao ? *resto.liquidacao : Liquidar(books, resto.empenho, day, resto.valor);
}

void Plan(Year& year, const RestoAberto& resto, Fate fate) {
    Books& books = year.books;
    const auto pay = [&books, resto](QDate day) { Pagar(books, Liquidated(books, resto, day), {.data = day}); };
    switch (fate) {
    case Fate::PaidInMarch: year.On(3, 6, pay); break;
    case Fate::PaidEarly: year.On(resto.liquidacao ? 1 : 2, year.random.Between(6, 27), pay); break;
    case Fate::CancelledInMarch:
        year.On(3, 18, [&books, resto](QDate day) { AnularEmpenho(books, resto.empenho, day, resto.valor); });
        break;
    case Fate::LeftOwing:
        // Half of an unprocessed one is delivered and not paid; the other half is still awaited.
        if (!resto.liquidacao) {
            year.On(3, 24, [&books, resto](QDate day) {
                Liquidar(books, resto.empenho, day, resto.valor.MulDiv(1, 2).Rounded());
            });
        }
        break;
    case Fate::Untouched: break;
    }
}

// The prefecture answers for one that the health fund's unit had made.
void TakeOver(Books& books, const RestoAberto& resto) {
    books.Execute(
        "UPDATE DESPES SET ENCAMPACAO = 'S', VADEM_ENCAMPACAO = VADEM, COD_TCE = ?, CODUNI_MS = ? WHERE PKEMP = ?",
        {books.CodigoTce(kFundoDeSaude), books.Banco(kFundoDeSaude).unidade.codigoTce, resto.empenho.pkemp});
}

// Those of education (function 12), whose statements follow each fate apart from the rest.
std::set<int> EducationCommitments(Books& books) {
    std::set<int> pkemps;
    for (const db::Row& row : books.Database().Query("SELECT E.PKEMP FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                                                     "WHERE COALESCE(F.CFPRO, E.CFPRO_ANT) STARTING WITH '12.'"))
        pkemps.insert(row.Int("PKEMP"));
    return pkemps;
}

} // namespace

void AddCarriedCommitments(Year& year) {
    const std::vector<RestoAberto> restos = RestosAbertos(year.books);
    const std::set<int> education = EducationCommitments(year.books);
    std::map<std::tuple<int, bool, bool>, int> places;
    for (const RestoAberto& resto : restos) {
        const auto kind = std::tuple(resto.ano, resto.liquidacao.has_value(), education.contains(resto.empenho.pkemp));
        Plan(year, resto, resto.empresa == kPrefeitura ? FateOf(year, places[kind]++) : Fate::PaidEarly);
    }
    TakeOver(year.books, restos.front());
}

} // namespace demo
