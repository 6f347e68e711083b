// What the computed annexes of the general balance draw on beyond the books: the court's chart of annex 35's lines,
// which the court ships with its auxiliary tables and the demo makes from its own court chart, and annex 35's note.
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

} // namespace

void AddComputedAnnexes(Year& year) {
    EscrevePlanoDoAnexo35(year.books, QFileInfo(year.folder.Pcasp().file).path());
    GuardaNotaDoAnexo35(year.books);
}

} // namespace demo
