// The frame of the dialogs whose answer is a row of their grid. The current row is chosen by a double click, by Enter
// in the grid or by the dialog's confirming button, and nothing is chosen while there is no current row. Where the
// dialog searches, Enter in any of its text boxes runs the search. Beside them, the box of a code from which such a
// dialog opens.
#pragma once

#include "platform/table/table_model.h"
#include "platform/ui/screen.h"

#include <functional>
#include <optional>

namespace ui {
class TZUVADBGridConsulta;
} // namespace ui

namespace sicom {

class EscolhaEmGrade : public ui::Screen {
    Q_OBJECT

protected:
    EscolhaEmGrade(const QString& titulo, QWidget* parent);

    // Shows the dialog: the chosen row, or nothing when the user gives up.
    std::optional<Row> Escolhida();
    void Confirma();
    void PesquisaComEnter(std::function<void()> pesquisa);
    // " Registro 3 de 10"; 0 while there is no current row.
    QString TextoDaPosicao() const;

    void keyPressEvent(QKeyEvent* event) override;

    TableModel linhas_;
    ui::TZUVADBGridConsulta* grade_;

private:
    std::function<void()> pesquisa_;
};

// A code's box with the button beside it that searches for the code. The caption of the pair focuses the box.
QWidget* ComPesquisa(QWidget* campo, const QString& dica, std::function<void()> pesquisa);

} // namespace sicom
