#include "demo/events/books.h"

#include "platform/base/error.h"

namespace demo {

Books::Books(db::Connection& connection)
    : connection_(connection), ano_(connection.Scalar("SELECT MEXER FROM CADCLI").Int()) {}

int Books::Next(const Sequence& sequence, int empresa) {
    const std::string highest = std::string("SELECT MAX(") + sequence.column + ") FROM " + sequence.table;
    const auto [last, isFirstUse] = lastNumbers_.try_emplace({highest, empresa});
    if (isFirstUse) {
        db::Sql query = highest.c_str();
        if (sequence.scope)
            query += " WHERE " + db::Sql::Name(sequence.scope) + " = " + db::Sql::Bound(empresa);
        last->second = connection_.Scalar(query).Int();
    }
    return ++last->second;
}

void Books::Insert(const char* table, const Fields& fields) {
    std::string columns;
    std::string marks;
    std::vector<Value> values;
    values.reserve(fields.size());
    for (const Field& field : fields) {
        const char* separator = values.empty() ? "" : ",";
        columns.append(separator).append(field.column);
        marks.append(separator).append("?");
        values.push_back(field.value);
    }
    Execute(std::string("INSERT INTO ") + table + " (" + columns + ") VALUES (" + marks + ")", values);
}

void Books::Execute(const std::string& sql, const std::vector<Value>& values) {
    Prepared(sql).Execute(values);
}

const db::Row& Books::ReadOne(const std::string& sql, const std::vector<Value>& values, const char* what) {
    if (const db::Row* row = Prepared(sql).First(values))
        return *row;
    QStringList sought;
    for (const Value& value : values)
        sought << value.Text();
    throw Error(QString("Não existe %1: %2.").arg(what, sought.join(", ")));
}

db::Statement& Books::Prepared(const std::string& sql) {
    const auto known = statements_.find(sql);
    if (known != statements_.end())
        return known->second;
    return statements_.try_emplace(sql, connection_, QString::fromStdString(sql)).first->second;
}

} // namespace demo
