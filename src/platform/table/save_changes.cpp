#include "platform/table/save_changes.h"

#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/next_code.h"
#include "platform/db/sql.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

#include <algorithm>
#include <map>

namespace {

using db::Sql;

class ChangeWriter {
public:
    ChangeWriter(db::Connection& connection, const SaveTarget& target, const FieldList& fields)
        : connection_(connection), target_(target), table_(Sql::Name(target.table)), fields_(fields) {
        for (const QString& name : target.key)
            key_.push_back(fields.IndexOf(name));
        for (int field = 0; field < fields.Count(); ++field) {
            if (!target.readOnly.contains(fields[field].name, Qt::CaseInsensitive))
                own_.push_back(field);
        }
    }

    // False when there was nothing of the table's own to write. Leaves in `change.after` what the database stored.
    bool Write(RowChange& change) {
        std::vector<int> changed;
        std::ranges::copy_if(own_, std::back_inserter(changed), [&](int field) { return change.Changed(field); });

        switch (change.kind) {
        case ChangeKind::Delete: Run("DELETE FROM " + table_ + OneRowHolding(change.before, own_)); break;
        case ChangeKind::Update:
            if (changed.empty())
                return false;
            RunAndReadBack(Update(change, changed), change.after);
            break;
        case ChangeKind::Insert:
            if (target_.numbered.isEmpty())
                RunAndReadBack(Insert(change.after, changed), change.after);
            else
                InsertNumbered(change.after, changed);
            break;
        }
        return true;
    }

private:
    Sql Name(int field) const { return Sql::Name(fields_[field].name); }

    static Sql Join(const std::vector<int>& fields, const char* separator, const std::function<Sql(int)>& render) {
        std::vector<Sql> parts;
        std::ranges::transform(fields, std::back_inserter(parts), render);
        return Sql::Join(parts, separator);
    }

    Sql Names(const std::vector<int>& fields) const {
        return Join(fields, ", ", [this](int field) { return Name(field); });
    }

    // Firebird keeps a tenth of a millisecond, of which a moment as read holds only the milliseconds.
    Sql Holds(int field, const Value& value) const {
        if (value.IsNull())
            return Name(field) + " IS NULL";
        if (value.GetType() != Value::Type::DateTime)
            return Name(field) + " = " + Sql::Bound(value);
        return Name(field) + " >= " + Sql::Bound(value) + " AND " + Name(field) + " < " +
               Sql::Bound(value.DateTime().addMSecs(1));
    }

    // A table without a key may hold identical rows, and the user edited only one of them.
    Sql OneRowHolding(const Row& row, const std::vector<int>& fields) const {
        const auto holds = [&](int field) { return Holds(field, row[field]); };
        return " WHERE " + Join(fields, " AND ", holds) + " ROWS 1";
    }

    Sql Update(const RowChange& change, const std::vector<int>& changed) const {
        std::vector<int> checked = key_.empty() ? own_ : changed;
        checked.insert(checked.begin(), key_.begin(), key_.end());
        const auto assignment = [&](int field) { return Name(field) + " = " + Sql::Bound(change.after[field]); };
        return "UPDATE " + table_ + " SET " + Join(changed, ", ", assignment) + OneRowHolding(change.before, checked);
    }

    Sql Insert(const Row& row, const std::vector<int>& filled) const {
        if (filled.empty())
            return "INSERT INTO " + table_ + " DEFAULT VALUES";
        const Sql values = Join(filled, ", ", [&](int field) { return Sql::Bound(row[field]); });
        return "INSERT INTO " + table_ + " (" + Names(filled) + ") VALUES (" + values + ")";
    }

    void InsertNumbered(Row& row, const std::vector<int>& filled) {
        db::Parameters values;
        for (const int field : filled) {
            if (fields_[field].name.compare(target_.numbered, Qt::CaseInsensitive) != 0)
                values.emplace_back(qPrintable(fields_[field].name), row[field]);
        }
        const auto readBack = [&](const db::Row& stored) {
            for (int column = 0; const int field : own_)
                row.Set(field, stored.At(column++));
        };
        db::InsertWithNextCode(
            connection_,
            {.table = target_.table, .code = target_.numbered, .values = values, .returning = Names(own_).Text()},
            readBack);
    }

    const db::Statement& Run(const Sql& sql) {
        const QString text = sql.TypedText();
        db::Statement& statement = statements_.try_emplace(text, connection_, text).first->second;
        statement.Execute(sql.Values());
        if (statement.AffectedRows() == 0)
            throw Error("O registro foi alterado ou excluído por outro usuário. Consulte-o de novo antes de gravar.");
        return statement;
    }

    void RunAndReadBack(const Sql& sql, Row& row) {
        const db::Row stored = Run(sql + " RETURNING " + Names(own_)).Returned();
        for (int column = 0; const int field : own_)
            row.Set(field, stored.At(column++));
    }

    db::Connection& connection_;
    const SaveTarget& target_;
    Sql table_;
    const FieldList& fields_;
    std::vector<int> key_;
    std::vector<int> own_; // the fields that are columns of the table
    std::map<QString, db::Statement> statements_;
};

} // namespace

void SaveChanges(db::Connection& connection, const SaveTarget& target, TrackedTable& table) {
    std::vector<RowChange> changes = table.Changes();
    if (changes.empty())
        return;

    db::Transaction transaction(connection);
    ChangeWriter writer(connection, target, table.Rows().Fields());
    for (RowChange& change : changes) {
        if (writer.Write(change) && target.afterRow)
            target.afterRow(change);
    }
    connection.WhenCommitted([&table, stored = std::move(changes)] { table.AcceptChanges(stored); });
    transaction.Commit();
}
