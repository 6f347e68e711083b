// Money outside the budget: transfers between entities and accounts, deposits, and the pension fund's investments.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

// The entities that live on the prefecture's money, and the source in which they get it.
constexpr std::pair<int, const char*> kDependants[] = {{kCamara, kFonteOrdinaria}, {kFundoDeSaude, "102000"}};

void PlanAllowances(Year& year) {
    constexpr int kPercentHandedOver = 90;
    Books& books = year.books;
    const std::vector<FichaDespesa> fichas = books.Despesas();
    for (const auto& [empresa, fonte] : kDependants) {
        const Currency budget = Sum(fichas, [&](const FichaDespesa& ficha) {
            return ficha.empresa == empresa && ficha.fonte == fonte ? ficha.dotacao : Currency();
        });
        const ContaBancaria origem = books.Banco(kPrefeitura, fonte);
        const ContaBancaria destino = books.Banco(empresa, fonte);
        for (int mes = 1; mes <= 12; ++mes) {
            year.On(mes, 20, [=, &books](QDate day) {
                Repassar(books, day, origem, destino, budget.MulDiv(kPercentHandedOver, 100 * 12).Rounded());
            });
        }
    }
}

// An old transfer, from before the suite recorded which bodies took part.
void TransferWithoutBodies(Year& year, QDate day) {
    Books& books = year.books;
    Repassar(books, day, books.Banco(kPrefeitura, "102000"), books.Banco(kFundoDeSaude, "102000"), 14'250.75_brl);
    books.Execute("UPDATE CONDIA_TCE SET ORGAOCONCESSOR = NULL, ORGAORECEBEDOR = NULL WHERE UG IN (?, ?) AND DATAE = ?",
                  {kPrefeitura, kFundoDeSaude, day});
}

// Each from an account of the source that withheld it. Guarantees stay until they are claimed.
void HandOverRetentions(Year& year, QDate day) {
    Books& books = year.books;
    for (const SaldoExtra& saldo : SaldosExtras(books)) {
        if (saldo.extra.balco.startsWith("2188101") && saldo.valor.IsPositive())
            PagarExtra(books, {day, saldo.extra, saldo.valor, books.Banco(saldo.extra.empresa, saldo.fonte)});
    }
}

// A guarantee comes in, another goes back, and each is partly or wholly undone.
void MoveGuarantees(Year& year, QDate day) {
    Books& books = year.books;
    const ContaExtra caucoes = books.Extra(kPrefeitura, "218810401");
    const Recebimento recebida = ReceberExtra(books, {day, caucoes, 12'480.30_brl});
    const Pagamento errada = PagarExtra(books, {day, caucoes, 3'915.60_brl});
    year.On(3, 25, [=, &books](QDate later) {
        Estornar(books, recebida, later, 480.30_brl);
        AnularPagamento(books, errada, later);
        PagarExtra(books, {later, caucoes, 3'519.60_brl});
    });
}

void CancelUnclaimed(Year& year, QDate day) {
    Books& books = year.books;
    CancelarDeposito(books, {day, books.Extra(kPrefeitura, "218810401"), 1'870.45_brl});
    CancelarDeposito(books, {day, books.Extra(kPrefeitura, "218810104"), 96.12_brl});
}

// The prefecture advances the family allowance, and the social security refunds most of it.
void AdvanceFamilyAllowance(Year& year, QDate day) {
    Books& books = year.books;
    const ContaExtra extra = books.Extra(kPrefeitura, "1138");
    PagarExtra(books, {day, extra, 2'188.20_brl});
    year.On(5, 8, [=, &books](QDate later) { ReceberExtra(books, {later, extra, 1'702.15_brl}); });
}

void MoveBetweenAccounts(Year& year, QDate day) {
    Books& books = year.books;
    Transferir(books, day, books.Banco("103"), books.Banco("102"), 45'300.10_brl);
    Transferir(books, day, books.Banco("102"), books.Banco("104"), 120'000_brl);
    Transferir(books, day, books.Banco("102"), books.Banco("102", "101000"), 18'750.40_brl);
    Transferir(books, day, books.Banco("301"), books.Banco("302"), 250'000_brl);
}

void MarkInvestments(Year& year) {
    Books& books = year.books;
    const ContaExtra ajuste = books.Extra(kPrevidencia, "1149");
    const ContaBancaria titulos = books.Banco("302");
    year.On(3, 31, [=, &books](QDate day) { PagarExtra(books, {day, ajuste, 86'412.77_brl, titulos}); });
    year.On(9, 30, [=, &books](QDate day) { ReceberExtra(books, {day, ajuste, 191'038.52_brl, titulos}); });
}

} // namespace

void AddTreasury(Year& year) {
    PlanAllowances(year);
    MarkInvestments(year);
    for (int mes = 1; mes <= 12; ++mes)
        year.On(mes, 10, std::bind_front(HandOverRetentions, std::ref(year)));
    year.On(3, 9, std::bind_front(MoveGuarantees, std::ref(year)));
    year.On(3, 16, std::bind_front(MoveBetweenAccounts, std::ref(year)));
    year.On(3, 30, std::bind_front(AdvanceFamilyAllowance, std::ref(year)));
    if (year.IsOpenYear())
        year.On(7, 31, std::bind_front(CancelUnclaimed, std::ref(year)));
    else
        year.On(7, 3, std::bind_front(TransferWithoutBodies, std::ref(year)));
}

} // namespace demo
