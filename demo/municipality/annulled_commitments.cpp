// A contract and a public work whose commitments are partly annulled, in the prefecture's April and May.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

constexpr int kObra = 970;

// Registered when it began, and again this year: two works to the court. The commitment names the later year's, its
// annulment both.
void RegisterWork(Year& year, const FichaDespesa& ficha) {
    Books& books = year.books;
    constexpr int kFiscal = 970;
    books.Insert("CADFISCAL", {{"CODIGO", kFiscal}, {"NOME", year.random.PersonName()}, {"CPF", "529.982.247-25"}});
    for (const int ano : {books.Ano() - 1, books.Ano()}) {
        const int sequencial = 9'700 + ano % 100;
        books.Insert("CADOBRA", {{"SEQUENCIAL", sequencial},
                                 {"NUMERO", kObra},
                                 {"ANO", ano},
                                 {"EMPRESA", kPrefeitura},
                                 {"CODLO", ficha.unidade.codlo},
                                 {"DESCRICAO", "Ampliação da Escola Municipal Ipê Amarelo"},
                                 {"LAT_INICIAL", "-20.4602"},
                                 {"LONG_INICIAL", "-54.6127"},
                                 {"UNIDADE", "21 - metro quadrado"},
                                 {"QUANT", 640},
                                 {"LOCALIZACAO", "Avenida das Paineiras, 1200"},
                                 {"BAIRRO", "Vila Esperança"}});
        books.Insert("CADOBRAFISCAL", {{"NUMOBRA", sequencial}, {"NUMFISCAL", kFiscal}});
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
                               {"NPROLI", QString("970/%1").arg(books.Ano())},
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

// Part of the work is put off; what is built is paid in June.
void CommitWork(Year& year, QDate day) {
    Books& books = year.books;
    const FichaDespesa ficha = books.Despesa(kPrefeitura, "4.4.90.51");
    RegisterWork(year, ficha);
    const Currency valor = ficha.dotacao.MulDiv(1, 10).Rounded();
    const Currency adiado = valor.MulDiv(15, 100).Rounded();
    const Empenho empenho = Empenhar(books, {.data = day,
                                             .ficha = ficha,
                                             .valor = valor,
                                             .credor = year.Company(),
                                             .licitacao = {"CONCORRÊNCIA", QString("009700/%1").arg(books.Ano() % 100)},
                                             .obra = kObra});
    year.On(5, 26, [&books, empenho, adiado](QDate later) { AnularEmpenho(books, empenho, later, adiado); });
    year.On(6, 15, [&books, empenho, valor, adiado](QDate later) {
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
    year.On(4, 24, [&books, empenho](QDate later) { AnularEmpenho(books, empenho, later, 3'600_brl); });
    for (const int mes : {5, 7, 10}) {
        year.On(mes, 20, [&books, empenho](QDate later) {
            Pagar(books, Liquidar(books, empenho, later, 6'800_brl), {.data = later});
        });
    }
}

} // namespace

void AddAnnulledCommitments(Year& year) {
    year.On(4, 6, std::bind_front(CommitUnderContract, std::ref(year)));
    year.On(5, 11, std::bind_front(CommitWork, std::ref(year)));
}

} // namespace demo
