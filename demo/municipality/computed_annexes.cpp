// What the computed annexes of the general balance draw on beyond the books: the court's chart of annex 35's lines,
// which the court ships with its auxiliary tables and the demo makes from its own court chart, annex 35's note, and
// the movements of the fixed assets that annex 34 tells apart by the suite's event codes, and the pension fund's two
// investments as the accountants typed them into annex 52.
#include "core/document_store.h"
#include "demo/municipality/areas.h"
#include "demo/municipality/editor_rtf.h"
#include "demo/municipality/general_balance.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace demo {
namespace {

// The levels of a court account: 111110100 is "1.1.1.1.1.01.00".
QString ComPontos(const QString& balco) {
    return QStringList{balco.mid(0, 1), balco.mid(1, 1), balco.mid(2, 1), balco.mid(3, 1),
                       balco.mid(4, 1), balco.mid(5, 2), balco.mid(7, 2)}
        .join(u'.');
}

// "BalancoGeralPlanoContas2020_v1.xml": a line for every account of the chart, headings too, in account order and
// numbered from 1.
void EscrevePlanoDoAnexo35(Books& books, const QString& pastaDeTabelas) {
    Table plano({{"NUMERO", FieldType::Integer}, {"CODIGO", FieldType::Text, 30}, {"DESCRICAO", FieldType::Text, 255}});
    for (const db::Row& conta : books.Database().Query("SELECT BALCO, TITCO FROM CONPLA_TCE ORDER BY BALCO"))
        plano.AppendValues({plano.RowCount() + 1, ComPontos(conta.Text("BALCO")), conta.Text("TITCO")});
    WriteFileSafely(QDir(pastaDeTabelas).filePath("BalancoGeralPlanoContas2020_v1.xml"), WriteDataPacket(plano));
}

// The note of annex 35 under the prefecture's key: the key keeps two characters of its code without the zeros, "01".
void GuardaNotaDoAnexo35(Books& books) {
    constexpr int kNotaDeDemonstrativo = 1000;
    books.Insert("DOCUMENTOS_RTF",
                 {{"NUMERO", 1019},
                  {"TIPO", kNotaDeDemonstrativo},
                  {"CHAVE", QString::number(books.Ano()) + "12" + "1" + "01"},
                  {"DATADOC", books.Dia(12, 31)},
                  {"DIGITADO", "S"},
                  {"RTF", NotaDoEditor("Balancete de verificação",
                                       {"Os saldos seguem o plano de contas do Tribunal & as contas de controle "
                                        "(classes 7 e 8) constam pelo saldo < ou > que zero.",
                                        "Os valores foram extraídos do razão analítico em 31/12."})}});
}

// The prefecture's fixed assets move beside their opening balances and monthly depreciation: one acquisition, two
// write-offs of the two kinds that the court counts apart, and a donation posted without an event.
struct MovimentoDoImobilizado {
    int mes;
    int dia;
    const char* evento; // Null: posted without one.
    const char* historico;
    const char* debito;
    const char* credito;
    Currency valor; // In the small municipality.
};
const MovimentoDoImobilizado kMovimentosDoImobilizado[] = {
    {3, 10, "5.R.004", "Aquisição de equipamentos de informática", "123110200", "464010000", 12'400_brl},
    {6, 15, "02.R.04.05", "Baixa de veículo inservível", "333110100", "123110500", 8'300_brl},
    {8, 20, "5.R.003", "Baixa de móveis por desfazimento", "333110100", "123110300", 2'150_brl},
    {9, 10, nullptr, "Incorporação de móveis recebidos em doação", "123110300", "464010000", 1'780.45_brl},
};

void PlanFixedAssets(Year& year) {
    for (const MovimentoDoImobilizado& movimento : kMovimentosDoImobilizado) {
        const Currency valor = movimento.valor * year.Scale();
        year.On(movimento.mes, movimento.dia, [&books = year.books, movimento, valor](QDate day) {
            Lancamento(books, {kPrefeitura, day, movimento.evento, movimento.historico, Momento::Independente})
                .Post({movimento.debito}, {movimento.credito}, valor);
        });
    }
}

// Annex 52's items, as the screen titles them for 2020, and what was typed for each investment. The texts hold what
// the file must clean or escape: a CNPJ with its punctuation, numbers with thousands, percentages, an ampersand.
struct Aplicacao {
    const char* identificador;
    const char* banco;
    const char* nomeDoBanco;
    const char* agencia;
    const char* conta;
    std::array<const char*, 21> itens;
};
constexpr const char* kItensDoAnexo52[] = {"Tipo de Segmento",
                                           "Tipo de Ativo/Enquadramento Res.3922/10",
                                           "Instituição Financeira",
                                           "CNPJ Inst.Financeira",
                                           "Fundo",
                                           "CNPJ Fundo",
                                           "PL Fundo",
                                           "Índice de Referência",
                                           "Qtde de Cotas Aplicadas em 31/12/2020",
                                           "Valor da Cota em 31/12/2020",
                                           "Valor Total da Aplicação em 31/12/2020",
                                           "% Recursos do RPPS em relação ao PL do Fundo",
                                           "% da Aplicação em relação aos Recursos do RPPS",
                                           "Saldo da aplicação em 31/12/2019",
                                           "Valor aplicado no exercício de 2020",
                                           "Valor resgatado no exercício de 2020",
                                           "Rendimento no exercício de 2020",
                                           "%Rentabilidade no Período",
                                           "%Rentabilidade mensal média",
                                           "Nível de Risco",
                                           "Agência de Risco"};
const Aplicacao kAplicacoes[] = {
    {"2",
     "001",
     "Banco do Brasil",
     "1234",
     "55123-4",
     {"Renda Fixa",
      "Art. 7º, I, b",
      "Banco do Brasil S.A.",
      "00.000.000/0001-91",
      "BB Previdenciário RF IRF-M1",
      "11.328.882/0001-35",
      "5.432.100.987,65",
      "IRF-M1",
      "123.456,789",
      "2,345678",
      "289.603,71",
      "0,01%",
      "38,2%",
      "250.000,00",
      "30.000,00",
      "5.000,00",
      "14.603,71",
      "5,3%",
      "0,43%",
      "Baixo",
      "Fitch & Moody's"}},
    {"10",
     "104",
     "Caixa Econômica Federal",
     "0456",
     "00987-1",
     {"Renda Variável",
      "Art. 8º, I, a",
      "Caixa Econômica Federal",
      "00.360.305/0001-04",
      "Caixa Ações Livre",
      "30.068.224/0001-04",
      "1.234,56",
      "Ibovespa",
      "45.000,5",
      "10,4321",
      "469.450,22",
      "12,5%",
      "61,8%",
      "400.000,00",
      "50.000,00",
      "0,00",
      "19.450,22",
      "4,1%",
      "0,34%",
      "Alto < moderado",
      "S&P"}},
};

void GuardaAplicacoesDoAnexo52(Books& books) {
    Table documento(ComCabecalho({{"APLICACAO", FieldType::Text, 20},
                                  {"CODIGOBANCO", FieldType::Text, 3},
                                  {"NOMEBANCO", FieldType::Text, 40},
                                  {"CODIGOAGENCIA", FieldType::Text, 6},
                                  {"NUMEROCONTA", FieldType::Text, 12},
                                  {"TIPOCONTA", FieldType::Text, 2},
                                  {"NUMERO", FieldType::Integer},
                                  {"TITULO", FieldType::Text, 150},
                                  {"DESCRICAO", FieldType::Text, 1000}}));
    for (const Aplicacao& aplicacao : kAplicacoes) {
        for (int item = 1; item <= 21; ++item)
            documento.Append(
                Mais(Cabecalho(kPrevidencia, 52, 1), {{"APLICACAO", aplicacao.identificador},
                                                      {"CODIGOBANCO", aplicacao.banco},
                                                      {"NOMEBANCO", aplicacao.nomeDoBanco},
                                                      {"CODIGOAGENCIA", aplicacao.agencia},
                                                      {"NUMEROCONTA", aplicacao.conta},
                                                      {"TIPOCONTA", "CC"},
                                                      {"NUMERO", item},
                                                      {"TITULO", kItensDoAnexo52[item - 1]},
                                                      {"DESCRICAO", aplicacao.itens[static_cast<size_t>(item - 1)]}}));
    }
    SAVE_XML_DB(books.Database(), documento, QString("BG_XML_52_%1.XML").arg(kPrevidencia, 4, 10, QChar(u'0')));
}

} // namespace

void AddComputedAnnexes(Year& year) {
    EscrevePlanoDoAnexo35(year.books, QFileInfo(year.folder.Pcasp().file).path());
    GuardaNotaDoAnexo35(year.books);
    PlanFixedAssets(year);
    GuardaAplicacoesDoAnexo52(year.books);
}

} // namespace demo
