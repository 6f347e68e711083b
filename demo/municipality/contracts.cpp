// Contracts and public works: a paving works contract followed by its inspector, and service contracts that are
// prolonged, changed in value, cancelled and apostilled.
#include "demo/municipality/contracts.h"

#include "demo/municipality/areas.h"

namespace demo {
namespace {

constexpr char kUnidadeDeObras[] = "020501";
constexpr char kContratoAssinado[] = "712310200";

QString Codigo(int ano, int numero) {
    return QString("%1/%2").arg(numero, 4, 10, QChar('0')).arg(ano % 100, 2, 10, QChar('0'));
}

QString Cpf(Year& year, int serial) {
    const QString digitos = year.random.Cpf(serial);
    return digitos.left(3) + "." + digitos.mid(3, 3) + "." + digitos.mid(6, 3) + "-" + digitos.mid(9);
}

// Work 12 of the year, whose register number is not the number that commitments cite.
void PaveAStreet(Year& year) {
    Books& books = year.books;
    constexpr int kSequencial = 7'012;
    constexpr int kNumero = 12;
    books.Insert("CADOBRA", {{"SEQUENCIAL", kSequencial},
                             {"NUMERO", kNumero},
                             {"ANO", books.Ano()},
                             {"EMPRESA", kPrefeitura},
                             {"CODLO", kUnidadeDeObras},
                             {"DESCRICAO", "Pavimentação asfáltica da Rua dos Ipês"},
                             {"LAT_INICIAL", "-20.4521"},
                             {"LONG_INICIAL", "-54.6295"},
                             {"UNIDADE", "21 - metro quadrado"},
                             {"QUANT", 4'800},
                             {"LOCALIZACAO", "Rua dos Ipês, do número 1 ao 900"},
                             {"BAIRRO", "Jardim das Flores"}});
    books.Insert("CADFISCAL", {{"CODIGO", 1}, {"NOME", year.random.PersonName()}, {"CPF", Cpf(year, 8'001)}});
    books.Insert("CADOBRAFISCAL", {{"NUMOBRA", kSequencial}, {"NUMFISCAL", 1}});

    const int credor = year.Company();
    const Currency valor = year.random.Around(240'000_brl, 10) * year.Scale();
    const Contrato contrato = InserirContrato(year, {.numero = 31,
                                                     .assinatura = books.Dia(3, 10),
                                                     .fim = books.Dia(12, 31),
                                                     .valor = valor,
                                                     .credor = credor,
                                                     .objeto = "Pavimentação asfáltica da Rua dos Ipês",
                                                     .modalidade = "TOMADA DE PREÇOS",
                                                     .tipo = "01"});
    books.Insert("CONTRATOS_OBRA", {{"CONTRATO", contrato.codigo}, {"CODOBRA", kSequencial}});
    // The first part was committed before the contract was signed.
    const auto empenhar = [=, &year, &books](QDate day, Currency parte) {
        const Empenho empenho = Empenhar(books, {.data = day,
                                                 .ficha = books.Despesa(kPrefeitura, "4.4.90.51"),
                                                 .valor = parte,
                                                 .credor = credor,
                                                 .licitacao = {"TOMADA DE PREÇOS", "000031/20"},
                                                 .contrato = contrato.codigo,
                                                 .obra = kNumero});
        year.agenda.On(day.addDays(20), [=, &books] { Liquidar(books, empenho, day.addDays(20), parte); });
    };
    year.On(2, 20, [=](QDate day) { empenhar(day, valor.MulDiv(30, 100).Rounded()); });
    year.On(3, 10, [=, &books](QDate day) { LancarContrato(books, contrato, day, valor); });
    // So that March's EMP names both a work and a contract.
    year.On(3, 25, [=](QDate day) { empenhar(day, valor.MulDiv(20, 100).Rounded()); });
    year.On(4, 15, [=](QDate day) { empenhar(day, valor.MulDiv(40, 100).Rounded()); });
}

// Services signed in January and changed in March; some more through the year, as the books grow.
void HireServices(Year& year) {
    Books& books = year.books;
    const Currency valor = year.random.Around(60'000_brl, 10);
    const Contrato limpeza = InserirContrato(year, {.numero = 32,
                                                    .assinatura = books.Dia(1, 15),
                                                    .fim = books.Dia(12, 31),
                                                    .valor = valor,
                                                    .credor = year.Company(),
                                                    .objeto = "Limpeza urbana e coleta de resíduos",
                                                    .modalidade = "PREGÃO PRESENCIAL"});
    year.On(1, 15, [=, &books](QDate day) { LancarContrato(books, limpeza, day, valor); });
    year.On(3, 16, [=, &year](QDate day) {
        Aditar(year, limpeza, {"00001/20", day, "PRORROGAÇÃO DE PRAZO", "12", {}, year.books.Dia(12, 31).addMonths(6)});
    });
    year.On(3, 18, [=, &year](QDate day) {
        Aditar(year, limpeza, {"00002/20", day, "ACRÉSCIMO", "10", valor.MulDiv(10, 100).Rounded(), {}});
    });
    year.On(3, 20, [=, &books](QDate day) {
        books.Insert("CONTRATOSAPOSTILAMENTO", {{"CONTRATO", limpeza.codigo},
                                                {"TERMO", "00001/20"},
                                                {"DTLAN", day},
                                                {"TIPO_APOSTILA", "1"},
                                                {"VALOR", 1'500_brl},
                                                {"DESCRICAO", "Reajuste pelo índice do contrato"}});
    });
    year.On(5, 12, [=, &year](QDate day) {
        Aditar(year, limpeza, {"00000/00", day, "RESCISÃO PARCIAL", {}, -valor.MulDiv(5, 100).Rounded(), {}});
    });

    for (int indice = 0; indice < year.BySize(3, 20, 200); ++indice) {
        const int mes = 1 + indice % 12;
        const Currency parte = year.random.Around(8'000_brl, 40);
        const QDate assinatura = year.WorkingDay(mes);
        const Contrato contrato = InserirContrato(year, {.numero = 40 + indice,
                                                         .assinatura = assinatura,
                                                         .fim = books.Dia(12, 31),
                                                         .valor = parte,
                                                         .credor = year.Company(),
                                                         .objeto = "Manutenção de equipamentos",
                                                         .modalidade = "PREGÃO ELETRÔNICO"});
        year.On(mes, assinatura.day(), [=, &books](QDate day) {
            LancarContrato(books, contrato, day, parte);
            Empenhar(books, {.data = day,
                             .ficha = books.Despesa(kPrefeitura, "3.3.90.39"),
                             .valor = parte,
                             .credor = contrato.credor,
                             .contrato = contrato.codigo});
        });
    }
}

} // namespace

Contrato InserirContrato(Year& year, const NovoContrato& novo) {
    Books& books = year.books;
    // A contract of an earlier year stands in the books of each year that it runs through, under the same code.
    const int ano = novo.assinatura.year();
    const Contrato contrato{Codigo(ano, novo.numero), kPrefeitura, kUnidadeDeObras, novo.credor};
    const QString processo =
        novo.processo.isEmpty() ? QString("%1/%2").arg(novo.numero, 6, 10, QChar('0')).arg(ano % 100) : novo.processo;
    const bool obra = novo.tipo == "01";
    books.Insert("CONTRATOS", {{"CODIGO", contrato.codigo},
                               {"CONTRATONUM", QString::number(novo.numero)},
                               {"ANO", ano},
                               {"EMPRESA", kPrefeitura},
                               {"CODIF", novo.credor},
                               {"NUMLIC", novo.numlic},
                               {"PROCLIC", processo},
                               {"NPROLI", QString("%1/%2").arg(novo.numero).arg(ano)},
                               {"DTASSI", novo.assinatura},
                               {"VIGENI", novo.assinatura},
                               {"VIGENF", novo.fim},
                               {"VALCON", novo.valor},
                               {"MODALI", novo.modalidade},
                               {"INCISO", OrNull(novo.inciso)},
                               {"OBJETO", novo.objeto.left(60)},
                               {"OBJETI", novo.objeto},
                               {"DTPUBL", novo.assinatura.addDays(2)},
                               {"CODLOCO", kUnidadeDeObras},
                               {"SEQTCE", 1},
                               {"ASSUNTO", obra ? "03" : "01"},
                               {"TIPOCO", novo.tipo},
                               {"TIPOCOOBRA", obra ? Value("01") : Value()},
                               {"BALCO_DEBITO", kContratoAssinado},
                               {"ENVIO_PADRAO_TCE", "D"}});
    books.Insert("CPFCONTRATOS", {{"CONTRATO", contrato.codigo},
                                  {"CPF", Cpf(year, 9'000 + novo.numero)},
                                  {"NOME", year.random.PersonName()},
                                  {"TIPOASSINATURA", "F"},
                                  {"TIPO", "C"}});
    return contrato;
}

void Aditar(Year& year, const Contrato& contrato, const NovoAditamento& novo) {
    year.books.Insert("CONTRATOSADITAMENTO", {{"CONTRATO", contrato.codigo},
                                              {"TERMO", novo.termo},
                                              {"DTLAN", novo.data},
                                              {"DATAABERTURA", novo.data},
                                              {"DATAENCERRAMENTO", novo.encerramento},
                                              {"VALOR", novo.valor},
                                              {"DESCRICAO", novo.historico},
                                              {"TIPOHIST", novo.historico},
                                              {"TIPO_TCE", OrNull(novo.tipoTce)}});
    if (novo.termo != "00000/00") {
        year.books.Insert("CPFCONTRATOS", {{"CONTRATO", contrato.codigo},
                                           {"CPF", Cpf(year, 9'500 + year.random.Between(0, 400))},
                                           {"NOME", year.random.PersonName()},
                                           {"TIPOASSINATURA", "F"},
                                           {"TERMO", novo.termo},
                                           {"TIPO", "A"}});
    }
    if (!novo.valor.IsZero())
        LancarContrato(year.books, contrato, novo.data, novo.valor);
}

void AddContracts(Year& year) {
    PaveAStreet(year);
    HireServices(year);
}

} // namespace demo
