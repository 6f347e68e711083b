// The prefecture's paving work, built under a contract signed in March: every March then holds a commitment that names
// both its work and its contract.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

// Numbered clear of what the registers of works and contracts may hold.
constexpr int kNumeroDaObra = 950;
constexpr int kPercentOfTheSheet = 40;

// The work was registered in the year before, and again in this one, which is the registration that counts.
void RegisterWork(Books& books, const Unidade& unidade) {
    for (const int ano : {books.Ano() - 1, books.Ano()}) {
        books.Insert("CADOBRA", {{"SEQUENCIAL", kNumeroDaObra * 10 + ano - books.Ano() + 2},
                                 {"NUMERO", kNumeroDaObra},
                                 {"ANO", ano},
                                 {"EMPRESA", kPrefeitura},
                                 {"CODLO", unidade.codlo},
                                 {"DESCRICAO", "Pavimentação asfáltica e drenagem da Rua das Paineiras"},
                                 {"LAT_INICIAL", "-20.4697"},
                                 {"LONG_INICIAL", "-54.6201"},
                                 {"UNIDADE", "m²"},
                                 {"QUANT", 4'800},
                                 {"LOCALIZACAO", "Rua das Paineiras, do nº 1 ao nº 900"},
                                 {"BAIRRO", "Jardim Ipê"}});
    }
}

void RegisterContract(Books& books, const Contrato& contrato, QDate assinatura, Currency valor) {
    const int ano = books.Ano();
    books.Insert("CONTRATOS", {{"CODIGO", contrato.codigo},
                               {"CONTRATONUM", QString::number(kNumeroDaObra)},
                               {"ANO", ano},
                               {"EMPRESA", contrato.empresa},
                               {"CODIF", contrato.credor},
                               {"PROCLIC", QString("000%1/%2").arg(kNumeroDaObra).arg(ano % 100)},
                               {"DTASSI", assinatura},
                               {"VIGENI", assinatura},
                               {"VIGENF", assinatura.addMonths(10)},
                               {"VALCON", valor},
                               {"MODALI", "TOMADA DE PREÇOS"},
                               {"OBJETO", "Pavimentação da Rua das Paineiras"},
                               {"OBJETI", "Pavimentação asfáltica e drenagem da Rua das Paineiras, no Jardim Ipê"},
                               {"DTPUBL", assinatura.addDays(2)},
                               {"VEICPUB", "Diário Oficial do Município"},
                               {"CODLOCO", contrato.codlo},
                               {"ASSUNTO", "02"},
                               {"TIPO_CONTRATO", "1"},
                               {"BALCO_DEBITO", "712310200"},
                               {"ENVIO_PADRAO_TCE", "D"}});
}

// Committed whole on signing, then liquidated and paid by measurement.
void BuildWork(Year& year, QDate assinatura) {
    Books& books = year.books;
    const FichaDespesa ficha = books.Despesa(kPrefeitura, "4.4.90.51");
    const Currency valor = ficha.dotacao.MulDiv(kPercentOfTheSheet, 100).Rounded();
    const Contrato contrato{QString("0%1/%2").arg(kNumeroDaObra).arg(books.Ano() % 100), kPrefeitura,
                            ficha.unidade.codlo, year.Company()};
    RegisterWork(books, ficha.unidade);
    RegisterContract(books, contrato, assinatura, valor);
    LancarContrato(books, contrato, assinatura, valor);
    const Empenho empenho = Empenhar(
        books, {.data = assinatura,
                .ficha = ficha,
                .valor = valor,
                .credor = contrato.credor,
                .desdobro = "91",
                .historico = "Pavimentação da Rua das Paineiras, conforme o contrato " + contrato.codigo,
                .licitacao = {"TOMADA DE PREÇOS", QString("000%1/%2").arg(kNumeroDaObra).arg(books.Ano() % 100)},
                .contrato = contrato.codigo,
                .obra = kNumeroDaObra});
    const Currency terco = valor.MulDiv(1, 3).Rounded();
    for (const auto& [mes, parte] : {std::pair(4, terco), std::pair(6, terco), std::pair(8, valor - terco - terco)}) {
        year.On(mes, 15, [&year, &books, empenho, parte, mes](QDate medicao) {
            const Liquidacao liquidacao = Liquidar(books, empenho, medicao, parte);
            year.On(mes, 20, [&books, liquidacao](QDate dia) { Pagar(books, liquidacao, {.data = dia}); });
        });
    }
}

} // namespace

void AddWorks(Year& year) {
    year.On(3, 16, std::bind_front(BuildWork, std::ref(year)));
}

} // namespace demo
