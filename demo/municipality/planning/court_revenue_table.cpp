#include "demo/municipality/planning/planning.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"

#include <QDir>

namespace demo {
namespace {

constexpr int kLinhaDoTotal = 3490;

} // namespace

QString ComoNoTribunal(const QString& codre) {
    return QStringList{codre[0], codre[1], codre[2], codre.endsWith(".00") ? codre.mid(3, 8) : codre.mid(3)}.join('.');
}

void EscreverTabelaDeReceitas(Books& books, const QString& pastaDeTabelas) {
    std::map<QString, QString> receitas{
        {"1.7.1.8.99.1.1.01", "Transferência Especial Relativa às Emendas Individuais"}};
    std::map<QString, QString> deducoes{{"9.0.0.0.0.00.0.0", "DEDUÇÃO DE RECEITA"}};
    for (const db::Row& row : books.Database().Query(R"(
        SELECT CODRE, NOMRE FROM RECTAB
        WHERE CODRE NOT STARTING WITH '9' AND (TRIM(CODRE) LIKE '%.00' OR CODRE STARTING WITH '1718.99.1.1'))")) {
        const QString codigo = ComoNoTribunal(row.Text("CODRE"));
        receitas.emplace(codigo, row.Text("NOMRE"));
        if (codigo < "3" && row.Text("CODRE").endsWith(".00"))
            deducoes.emplace("9." + codigo, "DEDUÇÃO DE " + row.Text("NOMRE"));
    }

    GravaTabelaDoTribunal(QDir(pastaDeTabelas).filePath("FiscalizacaoReceita2020_v3.xml"), receitas, deducoes,
                          "TOTAL DAS RECEITAS");
}

void GravaTabelaDoTribunal(const QString& arquivo, const std::map<QString, QString>& receitas,
                           const std::map<QString, QString>& deducoes, const QString& total) {
    Table tabela({{"NUMERO", FieldType::Integer}, {"DESCRICAO", FieldType::Text, 255}});
    for (const auto* linhas : {&receitas, &deducoes}) {
        for (const auto& [codigo, nome] : *linhas)
            tabela.AppendValues({tabela.RowCount() + 1, codigo + " - " + nome});
    }
    tabela.AppendValues({kLinhaDoTotal, total});
    WriteFileSafely(arquivo, WriteDataPacket(tabela));
}

} // namespace demo
