// A public work and a contract whose commitments are partly annulled in the prefecture's March.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

constexpr int kObra = 970;

// Registered when it began, and again this year: the court hears of it under the later year.
void RegisterWork(Books& books, const FichaDespesa& ficha) {
    for (const int ano : {books.Ano() - 1, books.Ano()}) {
        books.Insert("CADOBRA", {{"SEQUENCIAL", 9'700 + ano % 100},
                                 {"NUMERO", kObra},
                                 {"ANO", ano},
                                 {"EMPRESA", kPrefeitura},
                                 {"CODLO", ficha.unidade.codlo},
                                 {"DESCRICAO", "Ampliação da Escola Municipal Ipê Amarelo"}});
    }
}

Contrato RegisterContract(Year& year, const FichaDespesa& ficha, QDate assinatura, Currency valor) {
    Books& books = year.books;
    const Contrato contrato{QString("0970/%1").arg(books.Ano() % 100), kPrefeitura, ficha.unidade.codlo,
                            year.Company()};
    books.Insert("CONTRATOS", {{"CODIGO", contrato.codigo},
                               {"CONTRATONUM", "970"},
                               {"ANO", books.Ano()},
                               {"EMPRESA", kPrefeitura},
                               {"CODIF", contrato.credor},
                               {"CODLOCO", contrato.codlo},
                               {"DTASSI", assinatura},
                               {"VIGENI", assinatura},
                               {"VIGENF", assinatura.addYears(1)},
                               {"VALCON", valor},
                               {"OBJETO", "Manutenção da frota municipal"},
                               {"ASSUNTO", "02"},
                               {"BALCO_DEBITO", "712310200"},
                               {"ENVIO_PADRAO_TCE", "D"}});
    return contrato;
}

// Part of the work is put off; what is built is paid in April.
void CommitWork(Year& year, QDate day) {
    Books& books = year.books;
    const FichaDespesa ficha = books.Despesa(kPrefeitura, "4.4.90.51");
    RegisterWork(books, ficha);
    const Currency valor = ficha.dotacao.MulDiv(1, 10).Rounded();
    const Currency adiado = valor.MulDiv(15, 100).Rounded();
    const Empenho empenho = Empenhar(books, {.data = day,
                                             .ficha = ficha,
                                             .valor = valor,
                                             .credor = year.Company(),
                                             .licitacao = {"CONCORRÊNCIA", QString("009700/%1").arg(books.Ano() % 100)},
                                             .obra = kObra});
    year.On(3, 24, [&books, empenho, adiado](QDate later) { AnularEmpenho(books, empenho, later, adiado); });
    year.On(4, 15, [&books, empenho, valor, adiado](QDate later) {
        Pagar(books, Liquidar(books, empenho, later, valor - adiado), {.data = later});
    });
}

// The contract is signed for less than was first committed under it.
void CommitUnderContract(Year& year, QDate day) {
    Books& books = year.books;
    const FichaDespesa ficha = books.Despesa(kPrefeitura, "3.3.90.39");
    const Currency valor = 24'000_brl;
    const Contrato contrato = RegisterContract(year, ficha, day, valor);
    LancarContrato(books, contrato, day, valor);
    const Empenho empenho =
        Empenhar(books, {.data = day,
                         .ficha = ficha,
                         .valor = valor,
                         .credor = contrato.credor,
                         .licitacao = {"PREGÃO PRESENCIAL", QString("009701/%1").arg(books.Ano() % 100)},
                         .contrato = contrato.codigo});
    year.On(3, 17, [&books, empenho](QDate later) { AnularEmpenho(books, empenho, later, 3'600_brl); });
    for (const int mes : {4, 7, 10}) {
        year.On(mes, 20, [&books, empenho](QDate later) {
            Pagar(books, Liquidar(books, empenho, later, 6'800_brl), {.data = later});
        });
    }
}

} // namespace

void AddAnnulledCommitments(Year& year) {
    year.On(3, 3, std::bind_front(CommitUnderContract, std::ref(year)));
    year.On(3, 10, std::bind_front(CommitWork, std::ref(year)));
}

} // namespace demo
