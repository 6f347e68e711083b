// What the general balance's lists of unpaid commitments and bank accounts need beyond the other areas: a health
// commitment left to carry, a carried one paid in two parcels of two kinds of document, one of them withheld and so
// without a number, a savings account of two sources, an account closed in 2019, and pending reconciliation items of
// the kinds that the FUNDEB's fee does not show.
#include "demo/events.h"
#include "demo/municipality/areas.h"

#include <map>
#include <memory>

namespace demo {
namespace {

// Copies of an account's register and of its parts, under a new code; a part's court account may change.
void CopiaConta(Books& books, const QString& modelo, const QString& conta, const QString& nome, const QString& balco,
                const Value& encerrada) {
    books.Execute(R"(
        INSERT INTO DESCON (CONTA, EMPRESA, BALCO, BANCO, RECUR, NOME_COMPLETO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO,
                            VINGRUPO, VINCODIGO, AGENCIA, CONTAC, SEQUENCIAL, AGENCIA_XML, DVAGENCIA_XML, CONTA_XML,
                            DV_CONTA_XML, DATA_ENCERRA, FONTE_STN, CODLOCC, PODERCC, ORGAOCC, UNIDADECC, SALDOINICIAL)
        SELECT ?, EMPRESA, BALCO, BANCO, ?, ?, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, AGENCIA,
               '7' || CONTAC, SEQUENCIAL + 1000, AGENCIA_XML, DVAGENCIA_XML, '7' || CONTA_XML, DV_CONTA_XML, ?,
               FONTE_STN, CODLOCC, PODERCC, ORGAOCC, UNIDADECC, 0
        FROM DESCON WHERE CONTA = ?)",
                  {conta, nome, QString("Conta %1 - %2").arg(conta, nome), encerrada, modelo});
    constexpr Sequence kDetalhes{"DESCON_DETALHE", "CONTAD"};
    const std::vector<int> partes = books.Database().Load(
        db::Sql("SELECT CONTAD FROM DESCON_DETALHE WHERE CONTA = :conta ORDER BY CONTAD", {{"conta", modelo}}),
        [](const db::Row& row) { return row.Int("CONTAD"); });
    for (const int parte : partes) {
        books.Execute(R"(
            INSERT INTO DESCON_DETALHE (CONTA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, FONTE_STN, BALCO_TCE, CONTAD,
                                        TIPO_MSC, VINGRUPO, CONTADNUM, VINCODIGO, SALDOINICIAL)
            SELECT ?, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, FONTE_STN, ?, ?, TIPO_MSC, VINGRUPO, CONTADNUM, VINCODIGO, 0
            FROM DESCON_DETALHE WHERE CONTAD = ?)",
                      {conta, balco, books.Next(kDetalhes), parte});
    }
}

// The prefecture keeps part of two sources' money in a savings account; an old collection account was closed in
// October 2019.
void Contas(Year& year) {
    Books& books = year.books;
    constexpr auto kPoupanca = "108";
    CopiaConta(books, "102", kPoupanca, "Poupança", "111115002", {});
    books.Execute("UPDATE DESCON SET BALCO = '311401' WHERE CONTA = ?", {kPoupanca});
    CopiaConta(books, "103", "109", "Arrecadação 2019", "111111900", QDate(kOpenYear - 1, 10, 31));
    if (!year.IsOpenYear())
        return;
    year.On(6, 15, [&books, &year](QDate dia) {
        for (const char* fonte : {"100000", "101000"}) {
            Transferir(books, dia, books.Banco("102", fonte), books.Banco(kPoupanca, fonte),
                       Currency::FromInteger(12'500) * year.Scale());
        }
    });
}

// On the last day, items that the bank shows and the books do not yet, and the reverse, in the prefecture's account.
void Pendencias(Year& year) {
    Books& books = year.books;
    year.On(12, 31, [&books](QDate dia) {
        const ContaBancaria movimento = books.Banco("102");
        struct Item {
            int grupo;
            const char* coluna;
            Currency valor;
        };
        for (const Item& item :
             {Item{1, "CREDI", 1'204.17_brl}, Item{3, "DEBIT", 3'980.00_brl}, Item{4, "CREDI", 615.42_brl}}) {
            books.Insert("CONCILIACAO_PENDENTE",
                         {{"CONTA", movimento.conta}, {"GRUPO", item.grupo}, {"DATA", dia}, {item.coluna, item.valor}});
        }
    });
}

// The health fund orders medicines late in 2019 and receives them in 2020: an unprocessed commitment of function 10
// carried into the open year, whose fate the carried commitments decide.
void SaudeACarregar(Year& year) {
    if (year.IsOpenYear())
        return;
    Books& books = year.books;
    year.On(11, 26, [&books, &year](QDate dia) {
        Empenhar(books, {.data = dia,
                         .ficha = books.Despesa(kFundoDeSaude, "3.3.90.30"),
                         .valor = Currency::FromInteger(9'870) * year.Scale(),
                         .credor = year.Company()});
    });
}

// A processed carried commitment that the prefecture still owes in November is paid in two parcels: by bank
// transfer, then by electronic transfer with the INSS withheld, which has no document number.
void PagaEmParcelas(Year& year) {
    if (!year.IsOpenYear())
        return;
    Books& books = year.books;
    std::vector<RestoAberto> processados;
    for (const RestoAberto& resto : RestosAbertos(books)) {
        if (resto.empresa == kPrefeitura && resto.liquidacao)
            processados.push_back(resto);
    }
    // The parcels are paid a week apart, each on its own day of the agenda, so that the numbers follow the dates.
    auto devido = std::make_shared<std::optional<std::pair<RestoAberto, Currency>>>();
    year.On(11, 10, [&books, processados, devido](QDate dia) {
        std::map<int, Currency> aPagar;
        for (const db::Row& row :
             books.Database().Query(db::Sql("SELECT PKEMP, APAGAR FROM CALCULA_APAGAR(:dia)", {{"dia", dia}})))
            aPagar[row.Int("PKEMP")] = row.Money("APAGAR");
        const auto resto = std::ranges::find_if(
            processados, [&](const RestoAberto& aberto) { return aPagar[aberto.empenho.pkemp] >= 100_brl; });
        if (resto == processados.end())
            return;
        *devido = std::pair(*resto, aPagar[resto->empenho.pkemp]);
        Pagar(books, *resto->liquidacao,
              {.data = dia, .valor = (*devido)->second.MulDiv(40, 100).Rounded(), .meio = Meio::Transferencia});
    });
    year.On(11, 17, [&books, devido](QDate dia) {
        if (!*devido)
            return;
        const Currency segunda = (*devido)->second.MulDiv(30, 100).Rounded();
        Pagar(books, *(*devido)->first.liquidacao,
              {.data = dia,
               .valor = segunda,
               .retencoes = {{books.Extra(kPrefeitura, "218810102"), segunda.MulDiv(11, 100).Rounded()}},
               .meio = Meio::Ted});
    });
}

} // namespace

void AddBanksAndCarriedPayments(Year& year) {
    Contas(year);
    Pendencias(year);
    SaudeACarregar(year);
    PagaEmParcelas(year);
}

} // namespace demo
