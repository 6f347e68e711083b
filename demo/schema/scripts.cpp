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

// A text column that another suite may declare as padded CHAR: one short enough for a code, a number, a flag, a CPF
// or CNPJ, a date or a key (the revenue codes take 25, the CNPJ 30), or a key of any width. Names, descriptions
// and notes stay as they are; past 30 characters almost every text is one.
constexpr int kWidestCode = 30;

bool IsFreeText(const QString& table, const QString& column) {
    static const QRegularExpression text(
        "^(NOME|NOM_|DESCRI|OBS|TEXTO|TITULO|ESPECIF|ENDERECO|COMPL|CIDADE|MUNICIPIO|BAIRRO|CARGO|EMAIL|OBJETO|"
        "MOTIVO|JUSTIF)|_NOME$");
    // Texts that no name gives away: the city of a creditor's postcode, who last saved a row, what a bank
    // account holds and how a revenue is waived, as written out by the user.
    static const QStringList written{"CEPCI", "USUARIO", "DESCON.RECUR", "LDO_RENUNCIA.MODALIDADE"};
    return text.match(column).hasMatch() || written.contains(column) || written.contains(table + u'.' + column);
}

bool IsCode(const QString& table, const QString& column, int width) {
    return (width <= kWidestCode || column.contains("CHAVE")) && !IsFreeText(table, column);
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
    const QString table = code.section(u' ', 2, 2);
    QStringList lines = code.split(u'\n');
    for (QString& line : lines) {
        line.replace(money, "DOUBLE PRECISION");
        const QRegularExpressionMatch column = text.match(line);
        if (column.hasMatch() && IsCode(table, column.captured(2), column.captured(4).toInt()))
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
