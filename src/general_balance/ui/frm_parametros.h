// "PARÂMETROS": the decree that cancelled unpaid commitments, which the accounts do not hold and annex 21 needs. It is
// kept in parSTN.ini and handed to the run however the dialog is closed, once it is whole or cleared.
#pragma once

#include "platform/ui/screen.h"

class TDM;

namespace ui {
class MaskedEdit;
}

namespace general_balance::ui {

class TFrmParametros : public ::ui::Screen {
    Q_OBJECT

public:
    // `amparoLegal` receives what the edit holds when the dialog closes.
    TFrmParametros(TDM& dm, QString& amparoLegal, QWidget* parent);

protected:
    bool CanClose() override;

private:
    TDM& dm_;
    QString& amparoLegal_;
    ::ui::MaskedEdit* amparo_;
};

} // namespace general_balance::ui
