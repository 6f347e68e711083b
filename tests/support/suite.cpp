#include "tests/support/suite.h"

#include "core/configuration.h"
#include "pcasp/pcasp.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

#include <filesystem>

namespace test {

Suite::Suite(Books books) : folder_(temporary_.filePath("suite")) {
    std::filesystem::copy(QDir(TemplatePath(books)).filesystemPath(), QDir(folder_.Path()).filesystemPath(),
                          std::filesystem::copy_options::recursive);
    QDir().mkpath(Output());
}

TDM& Suite::Start(const DadosUsuario& user, QDate today) {
    dm_.emplace(Configuracao(folder_.Path()), user, messages, today, TPCASP::Create);
    dm_->SetImpressora(printed);
    return *dm_;
}

db::Connection& Suite::Db(int year) {
    return Connect(folder_.Exercise(year));
}

db::Connection& Suite::PcaspDb() {
    return Connect(folder_.Pcasp());
}

db::Connection& Suite::Connect(const db::Settings& settings) {
    return connections_.try_emplace(settings.file, settings).first->second;
}

void Suite::Insert(const QString& tableAndColumns, const std::vector<std::vector<Value>>& rows) {
    const QStringList markers(tableAndColumns.count(u',') + 1, "?");
    db::Transaction transaction(Db());
    db::Statement insert(Db(), QString("INSERT INTO %1 VALUES (%2)").arg(tableAndColumns, markers.join(", ")));
    for (const std::vector<Value>& row : rows)
        insert.Execute(row);
    transaction.Commit();
}

QStringList Lines(db::Connection& connection, const QString& sql, const db::Parameters& parameters) {
    QStringList lines;
    for (const db::Row& row : connection.Query(sql, parameters)) {
        QStringList cells;
        for (int column = 0; column < std::ssize(row.Columns()); ++column) {
            const Value cell = row.At(column);
            cells.append(cell.IsNull() ? "null" : cell.Text());
        }
        lines.append(cells.join(u'|'));
    }
    return lines;
}

} // namespace test
