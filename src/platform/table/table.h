// An in-memory table whose fields are chosen at run time: what is stored as a document, edited or printed.
//
//     Table table({{"NOME", FieldType::Text, 60}, {"VALOR", FieldType::Money}});
//     table.Append({{"NOME", nome}, {"VALOR", valor}});
//     table.AppendValues({nome, valor});
//     table.Sort({Descending("VALOR"), "NOME"});
//     for (const Row& row : table)
//         total += row.Money("VALOR");
#pragma once

#include "platform/table/row.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// Nulls come first; text is ordered by character code, so that no output depends on the machine's locale.
struct SortKey {
    SortKey(const char* name) : field(QString::fromUtf8(name)) {}
    SortKey(QString name) : field(std::move(name)) {}

    QString field;
    Qt::SortOrder order = Qt::AscendingOrder;
    Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
};
SortKey Descending(SortKey key);
SortKey IgnoringCase(SortKey key);

// As with a vector, adding or removing rows invalidates references to rows.
class Table {
public:
    using Predicate = std::function<bool(const Row&)>;

    Table();
    explicit Table(std::vector<Field> fields);
    explicit Table(std::initializer_list<Field> fields);

    const FieldList& Fields() const { return *fields_; }
    // The rows already there hold null in the new field.
    void AddField(Field field);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    bool IsEmpty() const { return rows_.empty(); }
    Row& operator[](int index) { return rows_[static_cast<size_t>(index)]; }
    const Row& operator[](int index) const { return rows_[static_cast<size_t>(index)]; }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    // A row of these fields that is not in the table.
    Row NewRow(const NamedValues& values = {}) const;
    // Fields not named stay null. A value that is refused adds no row.
    Row& Append(const NamedValues& values = {});
    // One value for each field, in the fields' order.
    Row& AppendValues(const std::vector<Value>& values);
    // The row may be of another table: the fields that both have are copied.
    Row& AppendCopy(const Row& row);
    Row& InsertCopy(int index, const Row& row);

    void Remove(int index);
    void RemoveIf(const Predicate& predicate);
    void Clear() { rows_.clear(); }

    // Stable: rows that tie keep their order. Returns each row's former index.
    std::vector<int> Sort(const std::vector<SortKey>& keys);

    // The first row that holds all these values, taken as their fields would store them. It scans the table.
    std::optional<int> Locate(const NamedValues& values, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;
    // The row that Locate finds, or null.
    Row* Find(const NamedValues& values);
    const Row* Find(const NamedValues& values) const;

    // A table of the same fields with the rows that pass.
    Table Where(const Predicate& predicate) const;

private:
    std::shared_ptr<const FieldList> fields_;
    std::vector<Row> rows_;
};
