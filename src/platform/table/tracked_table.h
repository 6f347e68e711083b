// A Table that remembers how it was edited, so that the edits can be undone or written to the database.
#pragma once

#include "platform/table/table.h"

#include <optional>
#include <vector>

enum class ChangeKind { Insert, Update, Delete };

// What happened to one row, all its edits taken together.
struct RowChange {
    ChangeKind kind;
    Row before; // all null for an insert
    Row after;  // the same as `before` for a delete
    int index;  // where the row stands now; -1 for a delete

    bool Changed(int field) const { return before[field] != after[field]; }
};

class TrackedTable {
public:
    TrackedTable() = default;
    explicit TrackedTable(Table rows);

    // The rows as edited.
    const Table& Rows() const { return rows_; }

    // Returns the new row's index.
    int Append(const NamedValues& values = {});
    int AppendCopy(const Row& row);
    // Sets all the values or, when one is refused, none.
    void Set(int index, const NamedValues& values);
    void Remove(int index);
    // Sorting is no edit: pending changes follow their rows. Returns each row's former index.
    std::vector<int> Sort(const std::vector<SortKey>& keys);

    bool IsNew(int index) const;
    bool IsChanged(int index) const;
    bool HasChanges() const;
    // Deletes, then updates, then inserts: in this order a key that one row gives up is free for another.
    std::vector<RowChange> Changes() const;

    // Gives one row its former values back; a new row goes away.
    void Undo(int index);
    void UndoAll();
    // Makes the rows as they stand the point that undoing returns to.
    // `stored` are the Changes() with the values that the database made of them, which the rows then take.
    void AcceptChanges(const std::vector<RowChange>& stored = {});

private:
    struct History {
        bool isNew = false;
        std::optional<Row> original; // kept from the first edit on
    };
    struct RemovedRow {
        int index;
        Row original;
    };

    const History& HistoryOf(int index) const { return histories_[static_cast<size_t>(index)]; }

    Table rows_;
    std::vector<History> histories_; // one for each of rows_
    std::vector<RemovedRow> removed_;
};
