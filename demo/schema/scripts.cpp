#include "demo/schema/scripts.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/files/file_io.h"

#include <QRegularExpression>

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

// The columns that hold a code of the accounts, the budget or the sources, with their variants (BALCO_TCE,
// CODLO_ANT ...), but not the names and descriptions kept beside them (VINGRUPONOME).
bool IsCode(const QString& column) {
    static const QRegularExpression code(
        "^(BALCO|CODRE|CODLO|CATEC|CFPRO|FONCODIGO|FONGRUPO|FONINDUSO|VINCODIGO|VINGRUPO|FUNCAO|SUBFUNCAO|PROGRAMA|"
        "PROJATIV|CATEGORIA|GRUPO|MODALIDADE|ELEMENTO|DESDOBRO|SUBDESDOBRO|FRG|FRC)(_[A-Z0-9]+)?$");
    return code.match(column).hasMatch();
}

// A table declared the coarse way; an index is dropped, and any other statement stands.
std::optional<QString> Coarse(const QString& statement) {
    const QString code = statement.trimmed();
    if (code.startsWith("CREATE INDEX ") || code.startsWith("CREATE UNIQUE INDEX "))
        return std::nullopt;
    if (!code.startsWith("CREATE TABLE "))
        return statement;
    static const QRegularExpression money(R"(\bNUMERIC\(\d+, *[24]\))");
    static const QRegularExpression text(R"(^(\s*)(\w+)(\s+)VARCHAR\((\d+)\))");
    static const QRegularExpression unique(R"(,\s*UNIQUE \([^)]*\))");
    QStringList lines = code.split(u'\n');
    for (QString& line : lines) {
        line.replace(money, "DOUBLE PRECISION");
        const QRegularExpressionMatch column = text.match(line);
        if (column.hasMatch() && IsCode(column.captured(2)))
            line.replace(column.capturedStart(), column.capturedLength(),
                         column.captured(1) + column.captured(2) + column.captured(3) +
                             QString("CHAR(%1)").arg(column.captured(4)));
    }
    return lines.join(u'\n').remove(unique);
}

// In the order of their names, so a script may use what an earlier one made.
void RunScripts(db::Connection& connection, const QString& folder, Schema schema) {
    db::Transaction transaction(connection);
    for (const QFileInfo& script : QDir(folder).entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
        for (const QString& statement : Statements(QString::fromUtf8(ReadWholeFile(script.filePath())))) {
            if (schema == Schema::Inferred)
                connection.Execute(statement, {});
            else if (const std::optional<QString> coarse = Coarse(statement))
                connection.Execute(*coarse, {});
        }
    }
    transaction.Commit();
}

} // namespace

void CreateExerciseSchema(db::Connection& connection, Schema schema) {
    RunScripts(connection, ":/demo/schema", schema);
    RunScripts(connection, ":/demo/schema/routines", Schema::Inferred);
}

void CreatePcaspSchema(db::Connection& connection, Schema schema) {
    RunScripts(connection, ":/demo/schema/pcasp", schema);
}

} // namespace demo
