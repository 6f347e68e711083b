// The screen that edits the explanatory note of each annex of the budget delivery. The rows come with the database.
#pragma once

#include "platform/ui/screen.h"

class QPlainTextEdit;
class TDM;

namespace ui {
class RecordForm;
class TZUVADBGridConsulta;
} // namespace ui

namespace op_fr {

class TFrmNotaExplicativaOP : public ui::Screen {
public:
    TFrmNotaExplicativaOP(TDM& dm, QWidget* parent);

protected:
    bool CanClose() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MostraNota();
    void LimitaDigitacao();
    bool Confirma();
    // The note being typed, saved by "Confirmar" or dropped by "Cancelar" as the user chooses.
    bool DeixaAEdicao();

    TDM& dm_;
    ui::TZUVADBGridConsulta* grade_;
    ui::RecordForm* registro_;
    QPlainTextEdit* nota_;
    int tamanhoPermitido_ = 0;
};

} // namespace op_fr
