#include "platform/report/pagination/bindings.h"

#include "platform/report/layout/outline.h"
#include "platform/values/number_text.h"

#include <numeric>

namespace report {
namespace {

using Kind = Reference::Kind;

std::vector<int> AllRows(const Table& table) {
    std::vector<int> rows(static_cast<size_t>(table.RowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

bool IsSet(const Value& value) {
    if (value.IsNumber())
        return value.Real() != 0;
    if (value.GetType() == Value::Type::Bool)
        return value.Bool();
    if (value.GetType() == Value::Type::Bytes)
        return !value.Bytes().isEmpty();
    return !value.Text().trimmed().isEmpty();
}

// As numbers when both can be (null counts as zero), otherwise as text.
std::weak_ordering Compare(const Value& value, const QString& literal) {
    if (value.IsNumber() || value.IsNull()) {
        if (const auto number = ParseReal(literal, kPointDecimal))
            return Value(value.Real()) <=> Value(*number);
    }
    return Value(value.Text().trimmed()) <=> Value(literal);
}

const Scope& AtLevel(const Scope& scope, size_t level) {
    return scope.level == level ? scope : AtLevel(*scope.outer, level);
}

} // namespace

Value Selection::At(size_t row, int field) const {
    return row < rows_.size() ? (*table_)[rows_[row]][field] : Value();
}

Currency Selection::Sum(int field, size_t begin, size_t end) const {
    std::vector<Currency>& sums = runningSums_[field];
    if (sums.empty()) {
        sums.emplace_back();
        for (const int row : rows_)
            sums.push_back(sums.back() + (*table_)[row][field].Money());
    }
    return sums[end] - sums[begin];
}

Bindings::Bindings(const Report& report) : report_(report), references_(report.GetLayout()->references) {
    for (const Reference& reference : references_)
        bindings_.push_back(Bind(reference));
}

const Table& Bindings::TableNamed(const QString& name, const Reference& reference) const {
    const Table* table = report_.FindTable(name);
    if (!table)
        FailLayout(reference.place, QString("a tabela \"%1\" não existe").arg(name));
    return *table;
}

Bindings::Binding Bindings::Bind(const Reference& reference) const {
    if (reference.kind == Kind::Field || reference.kind == Kind::Sum)
        return BindField(reference);
    if (reference.kind == Kind::Table)
        return {.table = &TableNamed(reference.name, reference)};
    if (reference.kind == Kind::Count && !reference.name.isEmpty())
        return {.constant = Value(TableNamed(reference.name, reference).RowCount())};

    // What counts rows belongs to the nearest section that has a table.
    qsizetype level = reference.tables.size() - 1;
    while (level > 0 && reference.tables[level].isEmpty())
        --level;
    return {.level = static_cast<size_t>(std::max<qsizetype>(level, 0))};
}

// A field of the nearest table that has it, else a parameter. "Table.FIELD" may also name a table that is not being
// printed, and then reads its first row; sum(Table.FIELD) always adds up the whole table.
Bindings::Binding Bindings::BindField(const Reference& reference) const {
    const bool isSum = reference.kind == Kind::Sum;
    const QString tableName = reference.name.section(u'.', 0, -2);
    const QString fieldName = reference.name.section(u'.', -1);

    for (qsizetype level = reference.tables.size() - 1; level >= 0; --level) {
        const QString& name = reference.tables[level];
        if (name.isEmpty() || (!tableName.isEmpty() && (isSum || name.compare(tableName, Qt::CaseInsensitive) != 0)))
            continue;
        if (const auto field = TableNamed(name, reference).Fields().Find(fieldName))
            return {.field = *field, .level = static_cast<size_t>(level)};
    }
    if (const Table* table = report_.FindTable(tableName)) {
        if (const auto field = table->Fields().Find(fieldName)) {
            const Selection all(table, AllRows(*table));
            return {.field = *field, .constant = isSum ? all.Sum(*field, 0, all.Count()) : all.At(0, *field)};
        }
    }
    if (const Value* parameter = report_.FindParameter(reference.name); parameter && !isSum)
        return {.constant = *parameter};
    FailLayout(reference.place, QString("o campo \"%1\" não existe").arg(reference.name));
}

Scope Bindings::Enter(const Section& section, const Scope* outer) {
    Scope scope;
    if (outer) {
        scope.outer = std::make_shared<const Scope>(*outer);
        scope.level = outer->level + 1;
        scope.page = outer->page;
        scope.pages = outer->pages;
    }
    // A section without a table prints its detail once.
    const Table* table = section.table ? bindings_[*section.table].table : nullptr;
    std::vector<int> rows = table ? LinkedRows(section, *table, outer) : std::vector{0};
    if (!section.rowFilter.empty()) {
        scope.rows = std::make_shared<const Selection>(table, rows);
        scope.end = rows.size();
        std::vector<int> passing;
        for (scope.row = 0; scope.row < rows.size(); ++scope.row) {
            if (Holds(section.rowFilter, scope))
                passing.push_back(rows[scope.row]);
        }
        rows = std::move(passing);
    }
    scope.row = 0;
    scope.end = rows.size();
    scope.rows = std::make_shared<const Selection>(table, std::move(rows));
    return scope;
}

// The table is indexed once, so that a long master list does not rescan it for each row.
std::vector<int> Bindings::LinkedRows(const Section& section, const Table& table, const Scope* master) {
    if (section.links.empty() || !master)
        return AllRows(table);

    const auto [index, isNew] = linkIndexes_.try_emplace(&section);
    for (int row = 0; isNew && row < table.RowCount(); ++row) {
        QStringList key;
        for (const Link& link : section.links)
            key << table[row][bindings_[link.own].field].Text();
        index->second[key].push_back(row);
    }
    QStringList key;
    for (const Link& link : section.links)
        key << Read(link.master, *master).Text();
    return index->second.value(key);
}

Value Bindings::Read(ReferenceId id, const Scope& scope) const {
    const Binding& binding = bindings_[id];
    if (binding.constant)
        return *binding.constant;

    const Scope& owner = AtLevel(scope, binding.level);
    switch (KindOf(id)) {
    case Kind::Field: return owner.rows->At(owner.row, binding.field);
    case Kind::Sum: return owner.rows->Sum(binding.field, owner.begin, owner.end);
    case Kind::Count: return static_cast<qint64>(owner.end - owner.begin);
    case Kind::Row: return static_cast<qint64>(owner.row + 1);
    case Kind::Odd: return !owner.evenLine;
    case Kind::Even: return owner.evenLine;
    case Kind::Page:
    case Kind::Pages:
        if (scope.page == 0)
            FailLayout(references_[id].place, "o número da página só existe em \"header\" e \"footer\"");
        return KindOf(id) == Kind::Page ? scope.page : scope.pages;
    case Kind::Table: break;
    }
    return {};
}

bool Bindings::Holds(const Condition& condition, const Scope& scope) const {
    return std::ranges::all_of(condition, [&](const std::vector<Test>& alternatives) {
        return std::ranges::any_of(alternatives, [&](const Test& test) { return Passes(test, scope); });
    });
}

bool Bindings::Passes(const Test& test, const Scope& scope) const {
    const Value value = Read(test.subject, scope);
    switch (test.comparison) {
    case Test::Operator::Set: return IsSet(value);
    case Test::Operator::Unset: return !IsSet(value);
    case Test::Operator::Equal: return std::is_eq(Compare(value, test.literal));
    case Test::Operator::Unequal: return std::is_neq(Compare(value, test.literal));
    case Test::Operator::Less: return std::is_lt(Compare(value, test.literal));
    case Test::Operator::Greater: return std::is_gt(Compare(value, test.literal));
    case Test::Operator::AtMost: return std::is_lteq(Compare(value, test.literal));
    case Test::Operator::AtLeast: return std::is_gteq(Compare(value, test.literal));
    }
    return false;
}

} // namespace report
