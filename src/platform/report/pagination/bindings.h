// Ties the names of a layout to a report's tables and parameters, and reads them while it is printed.
#pragma once

#include "platform/report/layout/layout.h"
#include "platform/report/report.h"

namespace report {

// The rows of a table that one run of a section prints.
class Selection {
public:
    Selection(const Table* table, std::vector<int> rows) : table_(table), rows_(std::move(rows)) {}

    size_t Count() const { return rows_.size(); }
    // Null past the last row.
    Value At(size_t row, int field) const;
    // Exact, and in constant time after the first call for that field: headers print sums ahead of their rows.
    Currency Sum(int field, size_t begin, size_t end) const;

private:
    const Table* table_;
    std::vector<int> rows_;
    mutable std::map<int, std::vector<Currency>> runningSums_;
};

// Where printing stands in one section, and through `outer` in those around it.
struct Scope {
    std::shared_ptr<const Scope> outer;
    size_t level = 0;
    std::shared_ptr<const Selection> rows;
    size_t row = 0;
    size_t begin = 0; // the innermost open group, or all rows
    size_t end = 0;
    bool evenLine = false;
    int page = 0; // known only in a page's header and footer
    int pages = 0;
};

class Bindings {
public:
    // Raises an Error for the first name that the report lacks.
    explicit Bindings(const Report& report);

    // The scope in which `section` begins; `outer` is null for the main one.
    Scope Enter(const Section& section, const Scope* outer);

    Value Read(ReferenceId id, const Scope& scope) const;
    bool Holds(const Condition& condition, const Scope& scope) const;
    Reference::Kind KindOf(ReferenceId id) const { return references_[id].kind; }

private:
    struct Binding {
        const Table* table = nullptr;
        int field = 0;
        size_t level = 0;
        std::optional<Value> constant;
    };
    using RowsByKey = QHash<QStringList, std::vector<int>>;

    Binding Bind(const Reference& reference) const;
    Binding BindField(const Reference& reference) const;
    const Table& TableNamed(const QString& name, const Reference& reference) const;
    std::vector<int> LinkedRows(const Section& section, const Table& table, const Scope* master);
    bool Passes(const Test& test, const Scope& scope) const;

    const Report& report_;
    const std::vector<Reference>& references_;
    std::vector<Binding> bindings_;
    std::map<const Section*, RowsByKey> linkIndexes_;
};

} // namespace report
