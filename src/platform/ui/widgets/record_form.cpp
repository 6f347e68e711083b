#include "platform/ui/widgets/record_form.h"

#include "platform/base/error.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/widgets/grid.h"

#include <algorithm>

namespace ui {

RecordForm::RecordForm(TZUVADBGridConsulta* grid) : QObject(grid), grid_(grid), whileBrowsing_{grid} {
    Connect(grid, &TZUVADBGridConsulta::CurrentRowChanged, this, [this] { ShowCurrentRow(); });
    Connect(&grid->Model(), &TableModel::dataChanged, this, [this] { ShowCurrentRow(); });
}

void RecordForm::Add(Binding binding) {
    bindings_.push_back(std::move(binding));
    ApplyMode();
    ShowCurrentRow();
}

void RecordForm::EnableWhileBrowsing(const QWidgetList& widgets) {
    whileBrowsing_ += widgets;
    ApplyMode();
}

void RecordForm::EnableWhileEditing(const QWidgetList& widgets) {
    whileEditing_ += widgets;
    ApplyMode();
}

void RecordForm::Insert(NamedValues values) {
    const Row row = grid_->Model().Rows().NewRow(values);
    inserting_ = true;
    initialValues_ = std::move(values);
    row_ = QModelIndex();
    HabilitaCampos(row);
}

void RecordForm::Edit() {
    const std::optional<int> index = grid_->CurrentIndex();
    if (!index)
        throw Error("Não há registros para Alterar!!!");
    inserting_ = false;
    row_ = grid_->Model().index(*index, 0);
    HabilitaCampos(*grid_->CurrentRow());
}

NamedValues RecordForm::Values() const {
    NamedValues values;
    for (const Binding& binding : bindings_) {
        if (binding.access == Access::Editable)
            values.push_back({binding.field, binding.editor->GetValue()});
    }
    return values;
}

bool RecordForm::IsModified() const {
    if (!editing_)
        return false;
    try {
        return Values() != shown_;
    } catch (const InvalidInput&) {
        return true;
    }
}

Row RecordForm::Typed() const {
    const Table& rows = grid_->Model().Rows();
    Row row = row_.isValid() ? rows[row_.row()] : rows.NewRow(initialValues_);
    row.Set(Values());
    return row;
}

QWidget* RecordForm::ControlOf(const QString& field) const {
    const auto found = std::ranges::find(bindings_, field, &Binding::field);
    return found == bindings_.end() ? nullptr : found->widget;
}

int RecordForm::Post() {
    TableModel& model = grid_->Model();
    const NamedValues typed = Values();
    if (row_.isValid()) {
        model.Set(row_.row(), typed);
    } else if (inserting_) {
        NamedValues values = initialValues_;
        values.insert(values.end(), typed.begin(), typed.end());
        row_ = model.index(model.Append(values), 0);
    } else {
        throw Error("O registro em alteração não está mais na lista.");
    }
    grid_->SetCurrentIndex(row_.row());
    return row_.row();
}

void RecordForm::Cancel() {
    grid_->Model().UndoAll();
    DesabilitaCampos();
}

void RecordForm::DesabilitaCampos() {
    editing_ = false;
    ApplyMode();
    ShowCurrentRow();
    grid_->setFocus();
}

void RecordForm::HabilitaCampos(const Row& row) {
    editing_ = true;
    ApplyMode();
    Show(&row);
    // Read back rather than taken from the row, so that only what the user changes counts as a change.
    try {
        shown_ = Values();
    } catch (const InvalidInput&) {
        shown_.clear();
    }
    const auto first =
        std::ranges::find_if(bindings_, [](const Binding& binding) { return binding.widget->isEnabled(); });
    if (first != bindings_.end())
        Focus(first->widget);
}

void RecordForm::ApplyMode() {
    for (const Binding& binding : bindings_)
        binding.widget->setEnabled(editing_ && binding.access == Access::Editable);
    for (QWidget* widget : std::as_const(whileEditing_))
        widget->setEnabled(editing_);
    for (QWidget* widget : std::as_const(whileBrowsing_))
        widget->setEnabled(!editing_);
}

void RecordForm::ShowCurrentRow() {
    if (!editing_)
        Show(grid_->CurrentRow());
}

void RecordForm::Show(const Row* row) {
    for (const Binding& binding : bindings_) {
        if (row)
            binding.editor->LimitTo(row->Fields()[row->Fields().IndexOf(binding.field)]);
        binding.editor->SetValue(row ? (*row)[binding.field] : Value());
    }
    emit Refreshed();
}

} // namespace ui
