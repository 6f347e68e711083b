#include "platform/table/table.h"

#include "platform/base/error.h"

#include <algorithm>
#include <numeric>

namespace {

std::weak_ordering Compare(const Value& left, const Value& right, Qt::CaseSensitivity sensitivity) {
    const bool bothText = left.GetType() == Value::Type::Text && right.GetType() == Value::Type::Text;
    if (sensitivity == Qt::CaseInsensitive && bothText)
        return left.Text().compare(right.Text(), Qt::CaseInsensitive) <=> 0;
    return left <=> right;
}

} // namespace

SortKey Descending(SortKey key) {
    key.order = Qt::DescendingOrder;
    return key;
}

SortKey IgnoringCase(SortKey key) {
    key.sensitivity = Qt::CaseInsensitive;
    return key;
}

Table::Table() : Table(std::vector<Field>()) {}

Table::Table(std::vector<Field> fields) : fields_(std::make_shared<FieldList>(std::move(fields))) {}

Table::Table(std::initializer_list<Field> fields) : Table(std::vector(fields)) {}

void Table::AddField(Field field) {
    std::vector<Field> fields(fields_->begin(), fields_->end());
    fields.push_back(std::move(field));
    Table wider(std::move(fields));
    for (const Row& row : rows_)
        wider.AppendCopy(row);
    *this = std::move(wider);
}

Row Table::NewRow(const NamedValues& values) const {
    Row row(fields_);
    row.Set(values);
    return row;
}

Row& Table::Append(const NamedValues& values) {
    return rows_.emplace_back(NewRow(values));
}

Row& Table::AppendValues(const std::vector<Value>& values) {
    if (std::ssize(values) != fields_->Count())
        throw Error(QString("Foram informados %1 valores para %2 campos.").arg(values.size()).arg(fields_->Count()));
    Row row(fields_);
    for (int index = 0; const Value& value : values)
        row.Set(index++, value);
    return rows_.emplace_back(std::move(row));
}

Row& Table::AppendCopy(const Row& row) {
    return InsertCopy(RowCount(), row);
}

Row& Table::InsertCopy(int index, const Row& row) {
    Row copy(fields_);
    copy.CopyFrom(row);
    return *rows_.insert(rows_.begin() + index, std::move(copy));
}

void Table::Remove(int index) {
    rows_.erase(rows_.begin() + index);
}

void Table::RemoveIf(const Predicate& predicate) {
    std::erase_if(rows_, predicate);
}

std::vector<int> Table::Sort(const std::vector<SortKey>& keys) {
    std::vector<std::pair<int, const SortKey*>> columns;
    for (const SortKey& key : keys)
        columns.emplace_back(fields_->IndexOf(key.field), &key);

    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int left, int right) {
        for (const auto& [field, key] : columns) {
            const std::weak_ordering result = Compare((*this)[left][field], (*this)[right][field], key->sensitivity);
            if (std::is_neq(result))
                return std::is_lt(result) == (key->order == Qt::AscendingOrder);
        }
        return false;
    });

    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (const int index : order)
        sorted.push_back(std::move((*this)[index]));
    rows_ = std::move(sorted);
    return order;
}

std::optional<int> Table::Locate(const NamedValues& values, Qt::CaseSensitivity sensitivity) const {
    std::vector<std::pair<int, Value>> wanted;
    for (const auto& [name, value] : values) {
        const int field = fields_->IndexOf(name);
        wanted.emplace_back(field, Fields()[field].Convert(value));
    }
    const auto found = std::ranges::find_if(rows_, [&](const Row& row) {
        return std::ranges::all_of(
            wanted, [&](const auto& cell) { return std::is_eq(Compare(row[cell.first], cell.second, sensitivity)); });
    });
    return found == rows_.end() ? std::nullopt : std::optional(static_cast<int>(found - rows_.begin()));
}

Row* Table::Find(const NamedValues& values) {
    const std::optional<int> index = Locate(values);
    return index ? &(*this)[*index] : nullptr;
}

const Row* Table::Find(const NamedValues& values) const {
    const std::optional<int> index = Locate(values);
    return index ? &(*this)[*index] : nullptr;
}

Table Table::Where(const Predicate& predicate) const {
    Table passing;
    passing.fields_ = fields_;
    std::ranges::copy_if(rows_, std::back_inserter(passing.rows_), predicate);
    return passing;
}
