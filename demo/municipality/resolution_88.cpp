// What the court's resolution-88 sub-annexes follow from process to payment. Processes homologated in the closed year:
// an adhesion to another body's price registration, whose contract is amended twice; a public call with one
// credentialed contract paid whole with its taxes withheld; another with two contracts, one of them partly annulled
// and liquidated on two invoices; and a price registration committed in both years. And an advance with its
// documents.
#include "demo/events/pagamento.h"
#include "demo/municipality/areas.h"
#include "demo/municipality/contracts.h"

namespace demo {
namespace {

constexpr char kInss[] = "218810102";
constexpr char kIrrf[] = "218810104";
constexpr char kIss[] = "218810108";

// Numbered before the purchasing area's processes (000101 on), so that a search in code order meets these first; their
// registers lie after its, from 891.
enum class Processo { Carona = 91, Chamada = 92, ChamadaDupla = 93, RegistroDePreco = 94 };
constexpr int kPrimeiroRegistro = 800;

struct NovoProcesso {
    Processo numero;
    const char* modlic;
    const char* licit;
    const char* objeto;
    QDate homologacao;
    bool registroDePreco = false;
    bool carona = false;
    bool chamadaPublica = false;
    const char* fundamento = ""; // The court's code of the legal basis of an unenforceability.
};

int Numero(Processo processo) {
    return kPrimeiroRegistro + static_cast<int>(processo);
}

QString Proclic(const NovoProcesso& novo) {
    return QString("%1/%2")
        .arg(static_cast<int>(novo.numero), 6, 10, QChar('0'))
        .arg(novo.homologacao.year() % 100, 2, 10, QChar('0'));
}

Licitacao LicitacaoDe(const NovoProcesso& novo) {
    return {.modalidade = novo.licit,
            .processo = Proclic(novo),
            .fundamento = novo.fundamento,
            .nlicitacao = Numero(novo.numero)};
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
                            {"ANO", novo.homologacao.year()},
                            {"NUMERO", proclic.left(6)},
                            {"PROCESSO", QString("%1/%2").arg(numlic + 300).arg(novo.homologacao.year())},
                            {"PROCESSO_ANO", novo.homologacao.year()},
                            {"PROCESSO_DATA", novo.homologacao.addDays(-45)},
                            {"COMP", "3"},
                            {"LICIT", novo.licit},
                            {"REGISTROPRECO", sim(novo.registroDePreco)},
                            {"CARONA", sim(novo.carona)},
                            {"CHAMADAPUB", sim(novo.chamadaPublica)},
                            {"OBRA", "N"},
                            {"DISCR", novo.objeto},
                            {"ARTIGO_INCISO", *novo.fundamento ? Value("ART. 25 CAPUT") : Value()},
                            {"PRAZOEX", 12},
                            {"PRAZOEXTP", "M"},
                            {"DATAE", novo.homologacao.addDays(-30)},
                            {"DTHOM", novo.homologacao},
                            {"DTENC", QDateTime(novo.homologacao, {})}});
}

Contrato Contratar(Year& year, const NovoProcesso& processo, int numero, QDate assinatura, Currency valor,
                   const char* objeto) {
    const Contrato contrato = InserirContrato(year, {.numero = numero,
                                                     .assinatura = assinatura,
                                                     .fim = assinatura.addYears(1).addDays(-1),
                                                     .valor = valor,
                                                     .credor = year.Company(),
                                                     .objeto = objeto,
                                                     .modalidade = processo.licit,
                                                     .numlic = Numero(processo.numero),
                                                     .processo = Proclic(processo),
                                                     .inciso = processo.fundamento});
    year.On(assinatura.month(), assinatura.day(),
            [=, &books = year.books](QDate day) { LancarContrato(books, contrato, day, valor); });
    return contrato;
}

NovoEmpenho EmpenhoDe(Books& books, const NovoProcesso& processo, QDate dia, Currency valor, int credor,
                      const QString& contrato = {}, const char* elemento = "3.3.90.39") {
    return {.data = dia,
            .ficha = books.Despesa(kPrefeitura, elemento),
            .valor = valor,
            .credor = credor,
            .licitacao = LicitacaoDe(processo),
            .contrato = contrato};
}

const NovoProcesso kCarona{.numero = Processo::Carona,
                           .modlic = "PP01",
                           .licit = "PREGÃO PRESENCIAL",
                           .objeto = "Adesão à ata de registro de preços de material hospitalar",
                           .homologacao = QDate(2019, 10, 14),
                           .registroDePreco = true,
                           .carona = true};
const NovoProcesso kChamada{.numero = Processo::Chamada,
                            .modlic = "IN01",
                            .licit = "INEXIGIBILIDADE",
                            .objeto = "Credenciamento de laboratórios de análises clínicas",
                            .homologacao = QDate(2019, 11, 4),
                            .chamadaPublica = true,
                            .fundamento = "79"};
const NovoProcesso kDupla{.numero = Processo::ChamadaDupla,
                          .modlic = "IN01",
                          .licit = "INEXIGIBILIDADE",
                          .objeto = "Credenciamento de transporte de pacientes",
                          .homologacao = QDate(2019, 11, 11),
                          .chamadaPublica = true,
                          .fundamento = "79"};
const NovoProcesso kRegistro{.numero = Processo::RegistroDePreco,
                             .modlic = "PE01",
                             .licit = "PREGÃO ELETRÔNICO",
                             .objeto = "Registro de preços de material de limpeza",
                             .homologacao = QDate(2019, 9, 16),
                             .registroDePreco = true};

// Fleet maintenance under contract 0885/19, signed on 4 November 2019 and committed that day; what was not liquidated
// is carried into 2020 under the same number and date, where the contract is committed again and amended twice.
void ContratarEmDoisAnos(Year& year) {
    Books& books = year.books;
    constexpr int kCredor = kFornecedor + 9;
    static const QString kHistorico = "Manutenção preventiva da frota, contrato 0885/19";
    const Contrato contrato = InserirContrato(year, {.numero = 885,
                                                     .assinatura = QDate(2019, 11, 4),
                                                     .fim = QDate(2020, 11, 3),
                                                     .valor = 20'000_brl,
                                                     .credor = kCredor,
                                                     .objeto = "Manutenção preventiva da frota",
                                                     .modalidade = "PREGÃO ELETRÔNICO"});
    const auto empenho = [=, &books](QDate dia, Currency valor) {
        return NovoEmpenho{.data = dia,
                           .ficha = books.Despesa(kPrefeitura, "3.3.90.39"),
                           .valor = valor,
                           .credor = kCredor,
                           .historico = kHistorico,
                           .contrato = contrato.codigo};
    };
    if (books.Ano() == 2019) {
        year.On(11, 4, [=, &year, &books](QDate day) {
            LancarContrato(books, contrato, day, 20'000_brl);
            const Empenho empenhado = Empenhar(books, empenho(day, 10'000_brl));
            year.agenda.On(day.addDays(16), [=, &books] {
                Pagar(books, Liquidar(books, empenhado, day.addDays(16), 6'000_brl), {.data = day.addDays(16)});
            });
        });
        return;
    }
    books.Insert("CONTRATOS_RESPONSAVEL", {{"NUMERO", contrato.codigo}, {"CODIF", year.Person()}, {"TIPO", "F"}});
    // Sent again with January's delivery, so that this year's files may cite it.
    books.Execute("UPDATE CONTRATOS SET DTENVIO_TCE = ? WHERE CODIGO = ?", {books.Dia(1, 10), contrato.codigo});
    year.On(1, 3, [=, &books](QDate) {
        books.Execute("UPDATE DESPES SET CONTRATO = ? WHERE ANO_RESTO = '2019' AND CODIF = ? AND PRODU = ?",
                      {contrato.codigo, kCredor, kHistorico});
    });
    year.On(2, 3, [=, &books](QDate day) { Empenhar(books, empenho(day, 8'000_brl)); });
    year.On(4, 14, [=, &year](QDate day) {
        Aditar(year, contrato, {"00001/20", day, "ACRÉSCIMO", "10", 2'000_brl, {}});
    });
    year.On(8, 18, [=, &year](QDate day) {
        Aditar(year, contrato, {"00002/20", day, "ACRÉSCIMO", "10", 1'000_brl, {}});
    });
}

void AderirAAta(Year& year) {
    Books& books = year.books;
    const Contrato contrato =
        Contratar(year, kCarona, 881, books.Dia(6, 1), 24'000_brl, "Material hospitalar por adesão à ata");
    books.Insert("CONTRATOS_RESPONSAVEL", {{"NUMERO", contrato.codigo}, {"CODIF", year.Person()}, {"TIPO", "F"}});
    year.On(8, 4, [=, &year](QDate day) {
        Aditar(year, contrato, {"00001/20", day, "ACRÉSCIMO", "10", 2'400_brl, day.addMonths(6)});
    });
    year.On(9, 3, [=, &books](QDate day) {
        EmpenharEPagar(books, EmpenhoDe(books, kCarona, day, 9'800_brl, contrato.credor, contrato.codigo));
    });
    year.On(10, 6, [=, &year](QDate day) {
        Aditar(year, contrato, {"00002/20", day, "ACRÉSCIMO", "10", 1'200_brl, day.addMonths(6)});
    });
}

void Credenciar(Year& year) {
    Books& books = year.books;
    const Contrato laboratorio = Contratar(year, kChamada, 882, books.Dia(4, 13), 12'000_brl, "Exames laboratoriais");
    year.On(9, 8, [=, &books](QDate day) {
        EmpenharEPagar(books, EmpenhoDe(books, kChamada, day, 7'500_brl, laboratorio.credor, laboratorio.codigo),
                       {{books.Extra(kPrefeitura, kInss), 825_brl},
                        {books.Extra(kPrefeitura, kIrrf), 112.50_brl},
                        {books.Extra(kPrefeitura, kIss), 375_brl}});
    });

    const Contrato primeiro = Contratar(year, kDupla, 883, books.Dia(5, 18), 18'000_brl, "Transporte de pacientes");
    const Contrato segundo = Contratar(year, kDupla, 884, books.Dia(5, 18), 9'000_brl, "Transporte de pacientes");
    year.On(10, 5, [=, &year, &books](QDate day) {
        const Empenho empenho =
            Empenhar(books, EmpenhoDe(books, kDupla, day, 6'000_brl, primeiro.credor, primeiro.codigo));
        year.agenda.On(day.addDays(2), [=, &books] { AnularEmpenho(books, empenho, day.addDays(2), 1'000_brl); });
        year.agenda.On(day.addDays(9), [=, &year, &books] {
            // One liquidation on two invoices.
            const Liquidacao liquidacao = Liquidar(books, empenho, day.addDays(9), 5'000_brl);
            books.Execute("UPDATE NOTA SET VALOR = 3000, VLR_BRUTO = 3000 WHERE PKEMP = ? AND NUMSUB = ?",
                          {empenho.pkemp, liquidacao.numero});
            books.Execute("INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, DTLAN, VALOR, TIPO_PB, SERIE, VLR_BRUTO) "
                          "SELECT PKEMP, NUMSUB, SUBSTRING(TRIM(NOTA) FROM 1 FOR 11) || 'B', DTLAN, 2000, TIPO_PB, "
                          "SERIE, 2000 FROM NOTA WHERE PKEMP = ? AND NUMSUB = ?",
                          {empenho.pkemp, liquidacao.numero});
            year.agenda.On(day.addDays(16),
                           [=, &books] { Pagar(books, liquidacao, {.data = day.addDays(16), .meio = Meio::Cheque}); });
        });
        Empenhar(books, EmpenhoDe(books, kDupla, day, 2'500_brl, segundo.credor, segundo.codigo));
    });
}

void RegistrarPrecos(Year& year) {
    Books& books = year.books;
    const int fornecedor = kFornecedor + 7;
    const int numlic = Numero(kRegistro.numero);
    books.Insert("REGPRECO", {{"NUMLIC", numlic}, {"CODIF", fornecedor}, {"VATO1", 30'000_brl}});
    books.Insert("REGPRECODOC", {{"NUMLIC", numlic}, {"DTPRAZO", QDateTime(QDate(2020, 9, 15), {})}, {"ULTIMA", "S"}});
    books.Insert("REGPRECODOC", {{"NUMLIC", numlic}, {"DTPRAZO", QDateTime(QDate(2019, 12, 31), {})}, {"ULTIMA", "N"}});
    books.Insert("CADLIC_CARONA_ENTIDADE", {{"NUMLIC", numlic}, {"CODIF", kPrefeitura}});
    // On the first of a month.
    year.On(books.Ano() == 2019 ? 10 : 2, 1, [=, &year, &books](QDate day) {
        const Empenho empenho =
            Empenhar(books, EmpenhoDe(books, kRegistro, day, 4'200_brl, fornecedor, {}, "3.3.90.30"));
        year.agenda.On(day.addDays(10), [=, &books] { Liquidar(books, empenho, day.addDays(10), 4'200_brl); });
    });
}

// An advance for small purchases, paid by cheque on 3 February against its receipt, and its accounts rendered.
void Adiantar(Year& year) {
    Books& books = year.books;
    const int suprido = year.Person();
    year.On(2, 3, [=, &books](QDate day) {
        const Empenho empenho = Empenhar(books, {.data = day,
                                                 .ficha = books.Despesa(kPrefeitura, "3.3.90.30"),
                                                 .valor = 1'500_brl,
                                                 .credor = suprido,
                                                 .historico = "Adiantamento para despesas miúdas de pronto pagamento",
                                                 .tipo = TipoDeEmpenho::Adiantamento});
        const Liquidacao liquidacao = Liquidar(books, empenho, day, 1'500_brl, Documento::Recibo);
        Pagar(books, liquidacao, {.data = day, .meio = Meio::Cheque});
        books.Insert("DESPESPRESTACAO", {{"PKEMP", empenho.pkemp}, {"DTPRESTACAO", day.addDays(30)}});
    });
}

} // namespace

void AddResolution88(Year& year) {
    for (const NovoProcesso* processo : {&kCarona, &kChamada, &kDupla, &kRegistro})
        InserirProcesso(year.books, *processo);
    RegistrarPrecos(year);
    ContratarEmDoisAnos(year);
    if (year.books.Ano() == 2019)
        return;
    AderirAAta(year);
    Credenciar(year);
    Adiantar(year);
    // What the suite keeps on each contract of these processes: the year's liquidations.
    year.On(12, 31, [&books = year.books](QDate) {
        books.Execute("UPDATE CONTRATOS K SET LIQUIDADO = (SELECT COALESCE(SUM(L.VADEM), 0) FROM VIEWLIQ L "
                      "JOIN DESPES E ON E.PKEMP = L.PKEMP WHERE E.CONTRATO = K.CODIGO) "
                      "WHERE K.NUMLIC BETWEEN ? AND ?",
                      {Numero(Processo::Carona), Numero(Processo::RegistroDePreco)});
    });
}

} // namespace demo
