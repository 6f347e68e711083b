// The Qt item model of a table: what grids show and bound widgets edit. It owns the rows and tracks their edits,
// whether they came from a query, from a stored document or from a calculation.
#pragma once

#include "platform/table/field_text.h"
#include "platform/table/save_changes.h"
#include "platform/table/tracked_table.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <vector>

// How a grid shows one field: {"VALOR", "Valor"} or {.field = "COD_TCE", .caption = "Código", .editable = true}.
struct TableColumn {
    QString field;
    std::optional<QString> caption = {}; // the field's name when not given; an empty one shows nothing
    bool editable = false;
    std::function<bool(const Row&)> locked = {};  // of an editable column: the rows on which its cell may not change
    QString pattern = {};                         // of a number; by default money shows as 1.234,56
    std::function<QString(const Row&)> text = {}; // shown in place of the value, as a code's description is
    int width = 0;                                // in pixels; 0: as wide as its content and caption need
};

// Qt::DisplayRole and Qt::EditRole are text, the second without grouping or rounding; setData takes typed text.
// Code reads through Rows() and writes through Set(), which reach every field, shown in a column or not.
// A change made on another thread, as a job makes it, takes place on the model's own, where its views read the rows as
// they paint; that thread waits for it.
class TableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TableModel(QObject* parent = nullptr);
    explicit TableModel(Table rows, std::vector<TableColumn> columns = {}, QObject* parent = nullptr);

    // Replaces the rows, dropping pending edits; the columns stay.
    void Reset(Table rows);
    // Without columns, every field is shown read-only under its own name.
    void SetColumns(std::vector<TableColumn> columns);

    const Table& Rows() const { return table_.Rows(); }
    const TrackedTable& Edits() const { return table_; }
    const TableColumn& ColumnAt(int column) const;
    const Field& FieldAt(int column) const;
    // -1 when no column shows the field.
    int ColumnOf(const QString& field) const;

    // These raise an Error when a value does not suit its field. dataChanged covers the whole row.
    int Append(const NamedValues& values = {});
    void Set(int row, const QString& field, const Value& value);
    void Set(int row, const NamedValues& values);
    void Remove(int row);

    bool HasChanges() const { return table_.HasChanges(); }
    void Undo(int row);
    void UndoAll();
    // For rows that are kept elsewhere than in a database table, once they are stored.
    void AcceptChanges();
    // As SaveChanges: all or nothing, and a refusal raises and keeps the edits.
    void Save(db::Connection& connection, const SaveTarget& target);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // Text typed in a cell did not suit its field, which keeps its value.
    void EditRefused(const QString& message);

private:
    struct ShownColumn {
        TableColumn column;
        int field;
    };

    bool OffItsThread() const;
    static std::vector<ShownColumn> Show(const std::vector<TableColumn>& columns, const FieldList& fields);
    void AnnounceRows(int first, int last);

    TrackedTable table_;
    std::vector<TableColumn> chosenColumns_;
    std::vector<ShownColumn> shown_;
};
