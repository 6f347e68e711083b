// The additional credits that the general balance's annexes of credits show besides the year's usual decrees: one
// opened from a credit operation, an extraordinary credit opened from excess revenue, a supplement of the council's
// that the law's margin does not count (EXCECAO 'S'), and the pension fund's sheets of debt and financial investment,
// opened from its reserve, so that a second entity has budget lines in groups 2, 5 and 6.
#include "demo/municipality/areas.h"
#include "demo/municipality/budget.h"

namespace demo {
namespace {

QString LeiPropria(const Year& year, int desvio) {
    return QString::number(LeiOrcamentaria(year).numero.toInt() + desvio);
}

void OpenFromCreditOperation(Year& year, QDate day) {
    Books& books = year.books;
    const Currency valor = 64'000_brl * year.Scale();
    Decretar(books, {day,
                     LeiPropria(year, 11),
                     day.addDays(-3),
                     {{books.Despesa(kPrefeitura, "4.4.90.51"), valor, Recurso::OperacaoDeCredito}}});
}

void OpenExtraordinaryCredit(Year& year, QDate day) {
    Books& books = year.books;
    FichaDespesa ficha = AbrirFicha(books, books.Despesa(kPrefeitura, "3.3.90.30"), "3.3.90.39.00", Credito::Especial);
    Decretar(books,
             {day, LeiPropria(year, 12), day.addDays(-1), {{ficha, 18'900.40_brl, Recurso::ExcessoDeArrecadacao}}});
    books.Execute("UPDATE DESDIS SET CREDITO = 'EX' WHERE FICHA = ?", {ficha.numero});
    year.On(6, 9, [&books, ficha](QDate later) { EmpenharEPagar(books, {later, ficha, 9'450.20_brl}); });
}

void SupplementBeyondTheMargin(Year& year, QDate day) {
    Books& books = year.books;
    const Lei lei = LeiOrcamentaria(year);
    const Currency valor = 3'210_brl;
    Decretar(books, {day,
                     lei.numero,
                     lei.data,
                     {{books.Despesa(kCamara, "3.1.90.11"), valor}, {books.Despesa(kCamara, "3.3.90.39"), -valor}}});
    books.Execute("UPDATE DESALD SET EXCECAO = 'S' WHERE DECRETO = (SELECT MAX(DECRETO) FROM CADDECRETO)", {});
}

void OpenDebtSheetsOfThePensionFund(Year& year, QDate day) {
    Books& books = year.books;
    const Lei lei = LeiOrcamentaria(year);
    const FichaDespesa modelo = books.Despesa(kPrevidencia, "3.1.90.01");
    Decreto decreto{day, lei.numero, lei.data, {}};
    Currency total;
    for (const auto& [catec, valor] :
         {std::pair{"3.2.90.21.00", 2'300_brl}, {"4.5.90.61.00", 5'600_brl}, {"4.6.90.71.00", 4'100_brl}}) {
        decreto.alteracoes.push_back({AbrirFicha(books, modelo, catec, Credito::Ordinario), valor * year.Scale()});
        total += valor * year.Scale();
    }
    decreto.alteracoes.push_back({books.Despesa(kPrevidencia, "9.9.99.99"), -total});
    Decretar(books, decreto);
}

} // namespace

void AddAdditionalCredits(Year& year) {
    year.On(5, 8, std::bind_front(OpenDebtSheetsOfThePensionFund, std::ref(year)));
    year.On(5, 12, std::bind_front(OpenFromCreditOperation, std::ref(year)));
    year.On(5, 19, std::bind_front(OpenExtraordinaryCredit, std::ref(year)));
    year.On(7, 7, std::bind_front(SupplementBeyondTheMargin, std::ref(year)));
}

} // namespace demo
