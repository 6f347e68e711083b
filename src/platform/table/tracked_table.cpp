#include "platform/table/tracked_table.h"

#include <algorithm>
#include <ranges>

TrackedTable::TrackedTable(Table rows) : rows_(std::move(rows)), histories_(static_cast<size_t>(rows_.RowCount())) {}

int TrackedTable::Append(const NamedValues& values) {
    return AppendCopy(rows_.NewRow(values));
}

int TrackedTable::AppendCopy(const Row& row) {
    rows_.AppendCopy(row);
    histories_.push_back({.isNew = true});
    return rows_.RowCount() - 1;
}

void TrackedTable::Set(int index, const NamedValues& values) {
    Row edited = rows_[index];
    edited.Set(values);
    History& history = histories_[static_cast<size_t>(index)];
    if (!history.isNew && !history.original)
        history.original = rows_[index];
    rows_[index] = std::move(edited);
}

void TrackedTable::Remove(int index) {
    if (!IsNew(index))
        removed_.push_back({index, HistoryOf(index).original.value_or(rows_[index])});
    rows_.Remove(index);
    histories_.erase(histories_.begin() + index);
}

std::vector<int> TrackedTable::Sort(const std::vector<SortKey>& keys) {
    std::vector<int> order = rows_.Sort(keys);
    std::vector<History> histories;
    histories.reserve(order.size());
    for (const int index : order)
        histories.push_back(HistoryOf(index));
    histories_ = std::move(histories);
    return order;
}

bool TrackedTable::IsNew(int index) const {
    return HistoryOf(index).isNew;
}

bool TrackedTable::IsChanged(int index) const {
    const History& history = HistoryOf(index);
    return history.isNew || (history.original && *history.original != rows_[index]);
}

bool TrackedTable::HasChanges() const {
    return !removed_.empty() ||
           std::ranges::any_of(std::views::iota(0, rows_.RowCount()), [this](int index) { return IsChanged(index); });
}

std::vector<RowChange> TrackedTable::Changes() const {
    std::vector<RowChange> changes;
    for (const RemovedRow& removed : removed_)
        changes.push_back({ChangeKind::Delete, removed.original, removed.original, -1});
    for (int index = 0; index < rows_.RowCount(); ++index) {
        if (IsChanged(index) && !IsNew(index))
            changes.push_back({ChangeKind::Update, *HistoryOf(index).original, rows_[index], index});
    }
    for (int index = 0; index < rows_.RowCount(); ++index) {
        if (IsNew(index))
            changes.push_back({ChangeKind::Insert, rows_.NewRow(), rows_[index], index});
    }
    return changes;
}

void TrackedTable::Undo(int index) {
    if (IsNew(index))
        Remove(index);
    else if (const std::optional<Row>& original = HistoryOf(index).original)
        rows_[index] = *original;
}

void TrackedTable::UndoAll() {
    for (int index = rows_.RowCount() - 1; index >= 0; --index)
        Undo(index);
    for (; !removed_.empty(); removed_.pop_back())
        rows_.InsertCopy(std::min(removed_.back().index, rows_.RowCount()), removed_.back().original);
    AcceptChanges();
}

void TrackedTable::AcceptChanges(const std::vector<RowChange>& stored) {
    for (const RowChange& change : stored) {
        if (change.kind != ChangeKind::Delete)
            rows_[change.index] = change.after;
    }
    histories_.assign(static_cast<size_t>(rows_.RowCount()), {});
    removed_.clear();
}
