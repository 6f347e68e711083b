// What the court's resolution-88 sub-annexes follow from process to payment: an adhesion to another body's price
// registration with a contract amended twice, a public call with one credentialed contract paid whole with its
// taxes withheld, another with two contracts, one of them partly annulled and liquidated on two invoices, and a
// price registration of the closed year committed in both years.
#include "demo/events/pagamento.h"
#include "demo/municipality/areas.h"

namespace demo {
namespace {

constexpr char kUnidade[] = "020501";
constexpr char kInss[] = "218810102";
constexpr char kIrrf[] = "218810104";
constexpr char kIss[] = "218810108";

// Numbered before the purchasing area's processes (000101 on), so that a search in code order meets these first; their
// registers lie after its, from 891.
enum class Processo { Carona = 91, Chamada = 92, ChamadaDupla = 93, RegistroDePreco = 94 };
constexpr int kPrimeiroRegistro = 800;

struct NovoProcesso {
    Processo numero;
    int ano;
    const char* modlic;
    const char* licit;
    const char* objeto;
    QDate homologacao;
    bool registroDePreco = false;
    bool carona = false;
    bool chamadaPublica = false;
};

int Numero(Processo processo) {
    return kPrimeiroRegistro + static_cast<int>(processo);
}

QString Proclic(const NovoProcesso& novo) {
    return QString("%1/%2")
        .arg(static_cast<int>(novo.numero), 6, 10, QChar('0'))
        .arg(novo.ano % 100, 2, 10, QChar('0'));
}

Licitacao LicitacaoDe(const NovoProcesso& novo) {
    return {.modalidade = novo.licit, .processo = Proclic(novo), .nlicitacao = Numero(novo.numero)};
}

void InserirProcesso(Books& books, const NovoProcesso& novo) {
    const int numlic = Numero(novo.numero);
    const QString proclic = Proclic(novo);
    const auto sim = [](bool valor) { return valor ? "S" : "N"; };
    books.Insert("CADLICITACAO", {{"NLICITACAO", numlic},
                                  {"NUMLIC", numlic},
                                  {"PROCLIC", proclic},
                                  {"EMPRESA", kPrefeitura},
                                  {"MODLIC", novo.modlic},
                                  {"LICITACAO", QString::number(numlic)},
                                  {"OBRA", "N"},
                                  {"CHAMADAPUB", sim(novo.chamadaPublica)}});
    books.Insert("CADLIC", {{"NUMLIC", numlic},
                            {"PROCLIC", proclic},
                            {"EMPRESA", kPrefeitura},
                            {"ANO", novo.ano},
                            {"NUMERO", proclic.left(6)},
                            {"PROCESSO", QString("%1/%2").arg(numlic + 300).arg(novo.ano)},
                            {"PROCESSO_ANO", novo.ano},
                            {"PROCESSO_DATA", novo.homologacao.addDays(-45)},
                            {"COMP", "3"},
                            {"LICIT", novo.licit},
                            {"REGISTROPRECO", sim(novo.registroDePreco)},
                            {"CARONA", sim(novo.carona)},
                            {"CHAMADAPUB", sim(novo.chamadaPublica)},
                            {"OBRA", "N"},
                            {"DISCR", novo.objeto},
                            {"PRAZOEX", 12},
                            {"PRAZOEXTP", "M"},
                            {"DATAE", novo.homologacao.addDays(-30)},
                            {"DTHOM", novo.homologacao},
                            {"DTENC", QDateTime(novo.homologacao, {})}});
}

struct NovoContrato {
    QString codigo;
    const NovoProcesso& processo;
    QDate assinatura;
    Currency valor;
    int credor;
    const char* objeto;
};

Contrato InserirContrato(Books& books, const NovoContrato& novo) {
    books.Insert("CONTRATOS", {{"CODIGO", novo.codigo},
                               {"CONTRATONUM", novo.codigo.section('/', 0, 0)},
                               {"ANO", novo.assinatura.year()},
                               {"EMPRESA", kPrefeitura},
                               {"CODIF", novo.credor},
                               {"NUMLIC", Numero(novo.processo.numero)},
                               {"PROCLIC", Proclic(novo.processo)},
                               {"DTASSI", novo.assinatura},
                               {"VIGENI", novo.assinatura},
                               {"VIGENF", novo.assinatura.addYears(1).addDays(-1)},
                               {"VALCON", novo.valor},
                               {"MODALI", novo.processo.licit},
                               {"OBJETO", novo.objeto},
                               {"OBJETI", novo.objeto},
                               {"CODLOCO", kUnidade},
                               {"SEQTCE", 1},
                               {"ASSUNTO", "01"},
                               {"TIPOCO", "02"},
                               {"ENVIO_PADRAO_TCE", "D"}});
    return {novo.codigo, kPrefeitura, kUnidade, novo.credor};
}

// An amendment of value, signed and launched on its day.
void Aditar(Books& books, const Contrato& contrato, const QString& termo, QDate dia, Currency valor) {
    books.Insert("CONTRATOSADITAMENTO", {{"CONTRATO", contrato.codigo},
                                         {"TERMO", termo},
                                         {"DTLAN", dia},
                                         {"DATAABERTURA", dia},
                                         {"DATAENCERRAMENTO", dia.addMonths(6)},
                                         {"VALOR", valor},
                                         {"DESCRICAO", "ACRÉSCIMO"},
                                         {"TIPOHIST", "ACRÉSCIMO"},
                                         {"TIPO_TCE", "10"}});
    LancarContrato(books, contrato, dia, valor);
}

// Commits, liquidates and pays the contract's part on one day.
Pagamento Executar(Books& books, const Contrato& contrato, const NovoProcesso& processo, QDate dia, Currency valor,
                   const std::vector<Retencao>& retencoes = {}) {
    return EmpenharEPagar(books,
                          {.data = dia,
                           .ficha = books.Despesa(kPrefeitura, "3.3.90.39"),
                           .valor = valor,
                           .credor = contrato.credor,
                           .licitacao = LicitacaoDe(processo),
                           .contrato = contrato.codigo},
                          retencoes);
}

void AderirAAta(Year& year) {
    Books& books = year.books;
    static const NovoProcesso kCarona{Processo::Carona,
                                      2020,
                                      "PP01",
                                      "PREGÃO PRESENCIAL",
                                      "Adesão à ata de registro de preços de material hospitalar",
                                      QDate(2020, 2, 14),
                                      true,
                                      true};
    InserirProcesso(books, kCarona);
    const Currency valor = 24'000_brl;
    const Contrato contrato = InserirContrato(
        books, {"0881/20", kCarona, books.Dia(3, 2), valor, year.Company(), "Material hospitalar por adesão à ata"});
    books.Insert("CONTRATOS_RESPONSAVEL", {{"NUMERO", contrato.codigo}, {"CODIF", year.Person()}, {"TIPO", "F"}});
    year.On(3, 2, [=, &books](QDate day) { LancarContrato(books, contrato, day, valor); });
    year.On(5, 4, [=, &books](QDate day) { Aditar(books, contrato, "00001/20", day, 2'400_brl); });
    year.On(7, 6, [=, &books](QDate day) { Aditar(books, contrato, "00002/20", day, 1'200_brl); });
    year.On(8, 3, [=, &books](QDate day) { Executar(books, contrato, kCarona, day, 9'800_brl); });
}

void Credenciar(Year& year) {
    Books& books = year.books;
    static const NovoProcesso kChamada{Processo::Chamada,
                                       2020,
                                       "IN01",
                                       "INEXIGIBILIDADE",
                                       "Credenciamento de laboratórios de análises clínicas",
                                       QDate(2020, 4, 6),
                                       false,
                                       false,
                                       true};
    static const NovoProcesso kDupla{Processo::ChamadaDupla,
                                     2020,
                                     "IN01",
                                     "INEXIGIBILIDADE",
                                     "Credenciamento de transporte de pacientes",
                                     QDate(2020, 5, 11),
                                     false,
                                     false,
                                     true};
    InserirProcesso(books, kChamada);
    InserirProcesso(books, kDupla);

    const Contrato laboratorio = InserirContrato(
        books, {"0882/20", kChamada, books.Dia(4, 13), 12'000_brl, year.Company(), "Exames laboratoriais"});
    year.On(9, 8, [=, &books](QDate day) {
        Executar(books, laboratorio, kChamada, day, 7'500_brl,
                 {{books.Extra(kPrefeitura, kInss), 825_brl},
                  {books.Extra(kPrefeitura, kIrrf), 112.50_brl},
                  {books.Extra(kPrefeitura, kIss), 375_brl}});
    });

    const Contrato primeiro = InserirContrato(
        books, {"0883/20", kDupla, books.Dia(5, 18), 18'000_brl, year.Company(), "Transporte de pacientes"});
    const Contrato segundo = InserirContrato(
        books, {"0884/20", kDupla, books.Dia(5, 18), 9'000_brl, year.Company(), "Transporte de pacientes"});
    year.On(10, 5, [=, &books](QDate day) {
        const Empenho empenho = Empenhar(books, {.data = day,
                                                 .ficha = books.Despesa(kPrefeitura, "3.3.90.39"),
                                                 .valor = 6'000_brl,
                                                 .credor = primeiro.credor,
                                                 .licitacao = LicitacaoDe(kDupla),
                                                 .contrato = primeiro.codigo});
        AnularEmpenho(books, empenho, day.addDays(2), 1'000_brl);
        // Two invoices for one liquidation.
        const Liquidacao liquidacao = Liquidar(books, empenho, day.addDays(9), 5'000_brl);
        books.Execute("UPDATE NOTA SET VALOR = 3000 WHERE PKEMP = ? AND NUMSUB = ?",
                      {empenho.pkemp, liquidacao.numero});
        books.Execute(
            "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, DTLAN, VALOR, TIPO_PB, SERIE, VLR_BRUTO) "
            "SELECT PKEMP, NUMSUB, SUBSTRING(TRIM(NOTA) FROM 1 FOR 11) || 'B', DTLAN, 2000, TIPO_PB, SERIE, 2000 FROM NOTA "
            "WHERE PKEMP = ? AND NUMSUB = ?",
            {empenho.pkemp, liquidacao.numero});
        Pagar(books, liquidacao, {.data = day.addDays(16), .meio = Meio::Cheque});
    });
    year.On(10, 5, [=, &books](QDate day) { Executar(books, segundo, kDupla, day, 2'500_brl); });
}

void RegistrarPrecos(Year& year) {
    Books& books = year.books;
    static const NovoProcesso kRegistro{
        Processo::RegistroDePreco, 2019, "PE01", "PREGÃO ELETRÔNICO", "Registro de preços de material de limpeza",
        QDate(2019, 9, 16),        true};
    InserirProcesso(books, kRegistro);
    const int fornecedor = kFornecedor + 7;
    const int numlic = Numero(kRegistro.numero);
    books.Insert("REGPRECO", {{"NUMLIC", numlic}, {"CODIF", fornecedor}, {"VATO1", 30'000_brl}});
    books.Insert("REGPRECODOC", {{"NUMLIC", numlic}, {"DTPRAZO", QDateTime(QDate(2020, 9, 15), {})}, {"ULTIMA", "S"}});
    books.Insert("REGPRECODOC", {{"NUMLIC", numlic}, {"DTPRAZO", QDateTime(QDate(2019, 12, 31), {})}, {"ULTIMA", "N"}});
    books.Insert("CADLIC_CARONA_ENTIDADE", {{"NUMLIC", numlic}, {"CODIF", kPrefeitura}});
    const int mes = books.Ano() == 2019 ? 10 : 2;
    year.On(mes, 1, [=, &books](QDate day) {
        const Empenho empenho = Empenhar(books, {.data = day,
                                                 .ficha = books.Despesa(kPrefeitura, "3.3.90.30"),
                                                 .valor = 4'200_brl,
                                                 .credor = fornecedor,
                                                 .licitacao = LicitacaoDe(kRegistro)});
        Liquidar(books, empenho, day.addDays(10), 4'200_brl);
    });
}

} // namespace

void AddResolution88(Year& year) {
    RegistrarPrecos(year);
    if (year.books.Ano() != 2020)
        return;
    AderirAAta(year);
    Credenciar(year);
}

} // namespace demo
