#include "demo/schema/scripts.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/files/file_io.h"

namespace demo {
namespace {

// A statement ends with the line that ends in the terminator: ";", or whatever "SET TERM" has put in its place.
QStringList Statements(const QString& script) {
    QStringList statements;
    QString terminator = ";";
    QString pending;
    for (const QString& line : script.split(u'\n')) {
        const QString code = line.section("--", 0, 0).trimmed();
        if (code.startsWith("SET TERM "))
            terminator = code.section(u' ', 2, 2);
        else if (code.endsWith(terminator))
            statements.append(std::exchange(pending, {}) + code.chopped(terminator.size()));
        else
            pending += code + u'\n';
    }
    return statements;
}

// In the order of their names, so a script may use what an earlier one made.
void RunScripts(db::Connection& connection, const QString& folder) {
    db::Transaction transaction(connection);
    for (const QFileInfo& script : QDir(folder).entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
        for (const QString& statement : Statements(QString::fromUtf8(ReadWholeFile(script.filePath()))))
            connection.Execute(statement, {});
    }
    transaction.Commit();
}

} // namespace

void CreateExerciseSchema(db::Connection& connection) {
    RunScripts(connection, ":/demo/schema");
    RunScripts(connection, ":/demo/schema/routines");
}

void CreatePcaspSchema(db::Connection& connection) {
    RunScripts(connection, ":/demo/schema/pcasp");
}

} // namespace demo
