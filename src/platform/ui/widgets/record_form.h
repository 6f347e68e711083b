// Binds the controls of a data-entry screen to the current row of its grid, and switches the screen between browse mode
// and edit mode.
//
//     form_->Bind(edtNome, "NOME");
//     form_->EnableWhileBrowsing({btnInserir, btnAlterar, btnExcluir});
//     form_->EnableWhileEditing({btnOk, btnCancel});
//
//     "Inserir":   form_->Insert({{"EMPRESA", empresa}});
//     "Alterar":   form_->Edit();
//     "Confirmar": form_->Post(); model_.Save(...); form_->DesabilitaCampos();
//     "Cancelar":  form_->Cancel();
#pragma once

#include "platform/table/row.h"
#include "platform/ui/widgets/editor.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QWidgetList>

#include <concepts>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

class TZUVADBGridConsulta;

class RecordForm : public QObject {
    Q_OBJECT

public:
    // Belongs to the grid, and starts in browse mode.
    explicit RecordForm(TZUVADBGridConsulta* grid);

    enum class Access { Editable, ShownOnly };

    template <std::derived_from<Editor> Control>
    void Bind(Control* control, const QString& field, Access access = Access::Editable) {
        Add({control, control, field, access});
    }
    // The grid is enabled only while browsing and the bound controls only while editing, without being listed here.
    void EnableWhileBrowsing(const QWidgetList& widgets);
    void EnableWhileEditing(const QWidgetList& widgets);

    bool IsEditing() const { return editing_; }
    // Whether the record being edited was begun by Insert.
    bool IsInserting() const { return editing_ && inserting_; }
    // Whether, in edit mode, a control holds other than what it was shown with, or text that does not parse.
    bool IsModified() const;

    // Edit mode on a new record with these values, bound or not. The model gets its row only at Post.
    void Insert(NamedValues values = {});
    // Edit mode on the grid's current row, which must exist.
    void Edit();

    // What the controls hold. Throws InvalidInput for the first one whose text does not parse.
    NamedValues Values() const;
    // The record being edited, as posting it would leave it.
    Row Typed() const;
    // The model's row of the record being edited; none for a new one until it is posted.
    std::optional<int> EditedRow() const { return row_.isValid() ? std::optional(row_.row()) : std::nullopt; }
    // Null when the field is not bound.
    QWidget* ControlOf(const QString& field) const;
    // Writes the controls to the model and gives the row's index. Edit mode goes on, since saving may yet be refused;
    // posting again writes to the same row.
    int Post();
    // Drops the model's pending changes and returns to browse mode.
    void Cancel();

    // Browse mode, showing the grid's current row.
    void DesabilitaCampos();

signals:
    // The controls were filled or the mode changed: the moment to enable what depends on the values.
    void Refreshed();

private:
    struct Binding {
        QWidget* widget;
        Editor* editor;
        QString field;
        Access access;
    };

    void Add(Binding binding);
    void HabilitaCampos(const Row& row);
    void ApplyMode();
    void ShowCurrentRow();
    void Show(const Row* row);

    TZUVADBGridConsulta* grid_;
    std::vector<Binding> bindings_;
    QWidgetList whileBrowsing_;
    QWidgetList whileEditing_;
    bool editing_ = false;
    bool inserting_ = false;
    NamedValues initialValues_;
    NamedValues shown_;         // what the controls held as edit mode began
    QPersistentModelIndex row_; // of the record being edited; invalid until a new one is posted
};

} // namespace ui
