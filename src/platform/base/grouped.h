// Rows read once and looked up by key, in place of one query for each master row.
#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

// Groups stand in key order; the rows of a group keep the order in which they were added. A key is anything ordered:
// a number, a text, a tuple, a struct with a defaulted <=>.
template <typename Key, typename Row>
class Grouped {
public:
    void Add(const Key& key, Row row) { groups_[key].push_back(std::move(row)); }

    // Empty for an unknown key.
    const std::vector<Row>& operator[](const Key& key) const {
        static const std::vector<Row> kNone;
        const auto group = groups_.find(key);
        return group == groups_.end() ? kNone : group->second;
    }

    // Null for an unknown key.
    const Row* First(const Key& key) const {
        const auto& rows = (*this)[key];
        return rows.empty() ? nullptr : &rows.front();
    }

    auto begin() const { return groups_.begin(); }
    auto end() const { return groups_.end(); }

private:
    std::map<Key, std::vector<Row>> groups_;
};

// GroupBy(notas, &Nota::empenho), or with a function that gives the key.
template <typename Row, typename KeyOf>
auto GroupBy(std::vector<Row> rows, KeyOf keyOf) {
    Grouped<std::decay_t<std::invoke_result_t<KeyOf, const Row&>>, Row> grouped;
    for (Row& row : rows) {
        const auto key = std::invoke(keyOf, row);
        grouped.Add(key, std::move(row));
    }
    return grouped;
}

// The values of a map of groups, in the order of their keys.
template <typename Key, typename Value>
std::vector<Value> InKeyOrder(std::map<Key, Value> groups) {
    std::vector<Value> values;
    values.reserve(groups.size());
    for (auto& [key, value] : groups)
        values.push_back(std::move(value));
    return values;
}
