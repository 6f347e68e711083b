// What the computed annexes of the general balance draw on beyond the books: the court's chart of annex 35's lines,
// which the court ships with its auxiliary tables and the demo makes from its own court chart, annex 35's note, and
// the movements of the fixed assets that annex 34 tells apart by the suite's event codes.
#include "demo/municipality/areas.h"
#include "demo/municipality/editor_rtf.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"

#include <QDir>
#include <QFileInfo>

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

// The note of annex 35 under the prefecture's key: the key keeps two characters of "0001".
void GuardaNotaDoAnexo35(Books& books) {
    constexpr int kNotaDeDemonstrativo = 1000;
    books.Insert("DOCUMENTOS_RTF",
                 {{"NUMERO", 1019},
                  {"TIPO", kNotaDeDemonstrativo},
                  {"CHAVE", QString::number(books.Ano()) + "12" + "1" + "00"},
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

} // namespace

void AddComputedAnnexes(Year& year) {
    EscrevePlanoDoAnexo35(year.books, QFileInfo(year.folder.Pcasp().file).path());
    GuardaNotaDoAnexo35(year.books);
    PlanFixedAssets(year);
}

} // namespace demo
