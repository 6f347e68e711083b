// The less usual turns of an expense, so that the prefecture's March shows every one whatever the seed.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

NovoEmpenho Service(Year& year, QDate day, Currency valor) {
    return {.data = day,
            .ficha = year.books.Despesa(kPrefeitura, "3.3.90.39"),
            .valor = valor,
            .credor = year.Company(),
            .licitacao = {.modalidade = "DISPENSA", .fundamento = "02"}};
}

std::vector<Retencao> Iss(Books& books, Currency valor) {
    return {{books.Extra(kPrefeitura, "218810108"), valor}};
}

void PayFromTwoAccounts(Year& year, QDate day) {
    Books& books = year.books;
    NovoEmpenho novo = Service(year, day, 18'640.50_brl);
    novo.licitacao = {"PREGÃO PRESENCIAL", QString("005000/%1").arg(books.Ano() % 100)};
    const Liquidacao liquidacao = Liquidar(books, Empenhar(books, novo), day, novo.valor);
    Pagar(books, liquidacao,
          {.data = day,
           .retencoes = Iss(books, 559.22_brl),
           .saques = {{books.Banco("102"), 12'000_brl}, {books.Banco("103"), 6'081.28_brl}},
           .meio = Meio::Cheque});
}

// The order is annulled with its retention; part of the service is refused; the rest is paid again.
void UndoEveryStage(Year& year, QDate day) {
    Books& books = year.books;
    const Pagamento pagamento = EmpenharEPagar(books, Service(year, day, 7'425.80_brl), Iss(books, 222.77_brl));
    year.On(3, 20, [&books, pagamento](QDate later) {
        const Liquidacao& liquidacao = pagamento.liquidacao;
        AnularPagamento(books, pagamento, later);
        AnularLiquidacao(books, liquidacao, later, 1'425.80_brl);
        AnularEmpenho(books, liquidacao.empenho, later, 1'425.80_brl);
        Pagar(books, liquidacao, {.data = later, .retencoes = Iss(books, 180_brl)});
    });
}

void GrantAdvance(Year& year, QDate day) {
    Books& books = year.books;
    const Pagamento adiantamento = EmpenharEPagar(books, {.data = day,
                                                          .ficha = books.Despesa(kPrefeitura, "3.3.90.30"),
                                                          .valor = 2'000_brl,
                                                          .credor = year.Person(),
                                                          .historico = "Adiantamento para despesas de pronto pagamento",
                                                          .tipo = TipoDeEmpenho::Adiantamento});
    year.On(3, 27,
            [&books, adiantamento](QDate later) { DevolverAdiantamento(books, adiantamento, later, 318.65_brl); });
}

// An estimate that is liquidated quarter by quarter and has to be reinforced.
void CommitEstimate(Year& year, QDate day) {
    Books& books = year.books;
    NovoEmpenho novo = Service(year, day, 9'000_brl);
    novo.tipo = TipoDeEmpenho::Estimativo;
    novo.desdobro = "43";
    const Empenho empenho = Empenhar(books, novo);
    year.On(8, 12, [&books, empenho](QDate later) { Reforcar(books, empenho, later, 4'200_brl); });
    for (const int mes : {3, 6, 9, 11}) {
        year.On(mes, 23, [&year, &books, empenho](QDate later) {
            Pagar(books, Liquidar(books, empenho, later, year.random.Around(3'000_brl, 10)), {.data = later});
        });
    }
}

// Whatever the everyday spending leaves, the year ends with commitments of both kinds unpaid.
void LeaveUnpaid(Year& year, QDate day) {
    Books& books = year.books;
    for (const char* catec : {"3.3.90.30", "3.3.90.39", "4.4.90.52"}) {
        for (const bool delivered : {false, true}) {
            NovoEmpenho novo = Service(year, day, year.random.Around(4'000_brl, 50));
            novo.ficha = books.Despesa(kPrefeitura, catec);
            const Empenho empenho = Empenhar(books, novo);
            if (delivered)
                Liquidar(books, empenho, day, novo.valor);
        }
    }
}

} // namespace

void AddExpenseCases(Year& year) {
    year.On(1, 15, std::bind_front(CommitEstimate, std::ref(year)));
    year.On(3, 4, std::bind_front(GrantAdvance, std::ref(year)));
    year.On(3, 11, std::bind_front(PayFromTwoAccounts, std::ref(year)));
    year.On(3, 12, std::bind_front(UndoEveryStage, std::ref(year)));
    year.On(12, 16, std::bind_front(LeaveUnpaid, std::ref(year)));
}

} // namespace demo
