#include "platform/table/table_model.h"

#include "platform/base/error.h"
#include "platform/base/thread_call.h"

#include <QThread>

#include <algorithm>

namespace {

QVariant AlignmentOf(const TableColumn& column, const Field& field) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (!column.text && field.IsNumber())
        horizontal = Qt::AlignRight;
    else if (!column.text && (field.type == FieldType::Date || field.type == FieldType::Boolean))
        horizontal = Qt::AlignHCenter;
    return (horizontal | Qt::AlignVCenter).toInt();
}

} // namespace

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

TableModel::TableModel(Table rows, std::vector<TableColumn> columns, QObject* parent)
    : QAbstractTableModel(parent),
      table_(std::move(rows)),
      chosenColumns_(std::move(columns)),
      shown_(Show(chosenColumns_, Rows().Fields())) {}

std::vector<TableModel::ShownColumn> TableModel::Show(const std::vector<TableColumn>& columns,
                                                      const FieldList& fields) {
    std::vector<ShownColumn> shown;
    // Columns may be chosen before there is anything to show.
    if (fields.Count() == 0)
        return shown;
    for (const TableColumn& column : columns)
        shown.push_back({column, fields.IndexOf(column.field)});
    for (int field = 0; columns.empty() && field < fields.Count(); ++field)
        shown.push_back({{fields[field].name}, field});
    return shown;
}

void TableModel::Reset(Table rows) {
    if (OffItsThread())
        return CallOnThreadOf(*this, [&] { Reset(std::move(rows)); });
    std::vector<ShownColumn> shown = Show(chosenColumns_, rows.Fields());
    beginResetModel();
    table_ = TrackedTable(std::move(rows));
    shown_ = std::move(shown);
    endResetModel();
}

void TableModel::SetColumns(std::vector<TableColumn> columns) {
    if (OffItsThread())
        return CallOnThreadOf(*this, [&] { SetColumns(std::move(columns)); });
    std::vector<ShownColumn> shown = Show(columns, Rows().Fields());
    beginResetModel();
    chosenColumns_ = std::move(columns);
    shown_ = std::move(shown);
    endResetModel();
}

const TableColumn& TableModel::ColumnAt(int column) const {
    return shown_[static_cast<size_t>(column)].column;
}

const Field& TableModel::FieldAt(int column) const {
    return Rows().Fields()[shown_[static_cast<size_t>(column)].field];
}

int TableModel::ColumnOf(const QString& field) const {
    const auto found = std::ranges::find(shown_, Rows().Fields().Find(field).value_or(-1), &ShownColumn::field);
    return found == shown_.end() ? -1 : static_cast<int>(found - shown_.begin());
}

int TableModel::Append(const NamedValues& values) {
    if (OffItsThread()) {
        int result{};
        CallOnThreadOf(*this, [&] { result = Append(values); });
        return result;
    }
    // Converted first: views must not be promised a row that is then refused.
    const Row row = Rows().NewRow(values);
    beginInsertRows({}, rowCount(), rowCount());
    const int index = table_.AppendCopy(row);
    endInsertRows();
    return index;
}

void TableModel::Set(int row, const QString& field, const Value& value) {
    Set(row, {{field, value}});
}

void TableModel::Set(int row, const NamedValues& values) {
    if (OffItsThread())
        return CallOnThreadOf(*this, [&] { Set(row, values); });
    table_.Set(row, values);
    AnnounceRows(row, row);
}

void TableModel::Remove(int row) {
    if (OffItsThread())
        return CallOnThreadOf(*this, [&] { Remove(row); });
    beginRemoveRows({}, row, row);
    table_.Remove(row);
    endRemoveRows();
}

void TableModel::Undo(int row) {
    if (OffItsThread())
        return CallOnThreadOf(*this, [&] { Undo(row); });
    if (table_.IsNew(row)) {
        Remove(row);
    } else if (table_.IsChanged(row)) {
        table_.Undo(row);
        AnnounceRows(row, row);
    }
}

void TableModel::UndoAll() {
    if (OffItsThread())
        return CallOnThreadOf(*this, [&] { UndoAll(); });
    // Row by row, views keep their current row. Only bringing removed rows back takes a reset.
    for (int row = rowCount() - 1; row >= 0; --row)
        Undo(row);
    if (HasChanges()) {
        beginResetModel();
        table_.UndoAll();
        endResetModel();
    }
}

void TableModel::Save(db::Connection& connection, const SaveTarget& target) {
    if (OffItsThread())
        return CallOnThreadOf(*this, [&] { Save(connection, target); });
    SaveChanges(connection, target, table_);
    AnnounceRows(0, rowCount() - 1);
}

void TableModel::AcceptChanges() {
    if (OffItsThread())
        return CallOnThreadOf(*this, [&] { AcceptChanges(); });
    table_.AcceptChanges();
}

bool TableModel::OffItsThread() const {
    return QThread::currentThread() != thread();
}

void TableModel::AnnounceRows(int first, int last) {
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows().RowCount();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto& [column, field] = shown_[static_cast<size_t>(index.column())];
    const Row& row = Rows()[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return column.text ? column.text(row) : DisplayText(row.Fields()[field], row[field], column.pattern);
    case Qt::EditRole: return EditText(row.Fields()[field], row[field]);
    case Qt::TextAlignmentRole: return AlignmentOf(column, row.Fields()[field]);
    default: return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const TableColumn& column = ColumnAt(section);
    switch (role) {
    case Qt::DisplayRole: return column.caption.value_or(column.field);
    case Qt::TextAlignmentRole: return AlignmentOf(column, FieldAt(section));
    default: return {};
    }
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    const TableColumn& column = ColumnAt(index.column());
    const bool editable = column.editable && !(column.locked && column.locked(Rows()[index.row()]));
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, editable);
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable))
        return false;
    // An editor left untouched is no edit, not even of an empty text into a null.
    if (value.toString() == data(index, Qt::EditRole).toString())
        return true;
    try {
        const Field& field = FieldAt(index.column());
        Set(index.row(), field.name, ParseTypedText(field, value.toString()));
        return true;
    } catch (const Error& error) {
        emit EditRefused(error.Message());
        return false;
    }
}

void TableModel::sort(int column, Qt::SortOrder order) {
    if (OffItsThread())
        return CallOnThreadOf(*this, [&] { sort(column, order); });
    if (column < 0 || column >= columnCount())
        return;
    SortKey key = IgnoringCase(FieldAt(column).name);
    key.order = order;

    emit layoutAboutToBeChanged({}, VerticalSortHint);
    const std::vector<int> formerRows = table_.Sort({key});
    std::vector<int> newRows(formerRows.size());
    for (int row = 0; const int former : formerRows)
        newRows[static_cast<size_t>(former)] = row++;
    const QModelIndexList held = persistentIndexList();
    QModelIndexList moved;
    for (const QModelIndex& cell : held)
        moved << index(newRows[static_cast<size_t>(cell.row())], cell.column());
    changePersistentIndexList(held, moved);
    emit layoutChanged({}, VerticalSortHint);
}
