#include "platform/files/spreadsheet/worksheet.h"

Value Worksheet::Cell(int row, int column) const {
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? Value() : found->second;
}

void Worksheet::SetCell(int row, int column, Value value) {
    if (!value.IsNull())
        cells_.insert_or_assign({row, column}, std::move(value));
}
