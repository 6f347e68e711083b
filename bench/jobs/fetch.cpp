// What platform/db costs: the ledger read by column name, against the client library's own loop over the same rows.

#include "bench/job.h"
#include "core/dm.h"
#include "platform/db/detail/session.h"

namespace bench {
namespace {

constexpr const char* kLedger = R"(
    SELECT SEQUENCIA, UG, BALCO, DATAE, IE, ISF, DEBIT, CREDI, FONGRUPO, FONCODIGO, VINGRUPO, PKEMP
    FROM CONDIA_TCE)";

struct Lancamento {
    int sequencia;
    int entidade;
    QString conta;
    QDate data;
    int tipo;
    QString isf;
    Currency debito;
    Currency credito;
    QString grupoDaFonte;
    QString fonte;
    QString vinculo;
    std::optional<int> empenho;
};

Lancamento ReadLancamento(const db::Row& row) {
    return {row.Int("SEQUENCIA"), row.Int("UG"),         row.Text("BALCO"),    row.Date("DATAE"),
            row.Int("IE"),        row.Text("ISF"),       row.Money("DEBIT"),   row.Money("CREDI"),
            row.Text("FONGRUPO"), row.Text("FONCODIGO"), row.Text("VINGRUPO"), row.OptionalInt("PKEMP")};
}

} // namespace

// Its one possible finding is a ledger that does not balance.
Findings Fetch(const Run& run) {
    Currency balance;
    for (const db::Row& row : run.dm.Conexao().Query(kLedger)) {
        const Lancamento lancamento = ReadLancamento(row);
        balance += lancamento.debito - lancamento.credito;
    }
    return {.errors = balance.IsZero() ? 0 : 1};
}

// It borrows a session for the attachment and the transaction; the loop is the client library's alone.
Findings FetchBare(const Run& run) {
    using namespace db::detail;
    Session session(run.dm.Conexao().GetSettings(), Session::Mode::Open);
    Status status;
    const Handle<Firebird::IResultSet> cursor(session.Attachment().openCursor(
        &status, &session.Current(), 0, kLedger, SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr, 0));
    const Handle<Firebird::IMessageMetadata> metadata(cursor->getMetadata(&status));
    std::vector<char> buffer(metadata->getMessageLength(&status));

    qint64 rows = 0;
    while (cursor->fetchNext(&status, buffer.data()) == Firebird::IStatus::RESULT_OK)
        ++rows;
    session.Counts().queries += 1;
    session.Counts().rows += rows;
    return {};
}

} // namespace bench
