// One sheet's cell values, as the readers of every spreadsheet format give them.
#pragma once

#include "platform/values/value.h"

#include <map>

// Rows and columns count from 1, as the user sees them.
class Worksheet {
public:
    explicit Worksheet(QString name) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }
    // The last row that holds a value.
    int RowCount() const { return cells_.empty() ? 0 : cells_.rbegin()->first.first; }
    // Text, a number, a truth value, or a moment where the cell is formatted as a date; null when it is empty.
    Value Cell(int row, int column) const;

    void SetCell(int row, int column, Value value);

private:
    QString name_;
    std::map<std::pair<int, int>, Value> cells_;
};
