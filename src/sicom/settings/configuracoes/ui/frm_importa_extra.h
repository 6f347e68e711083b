// The dialog that copies last year's court classification into this year's extra-budget accounts that the user marks.
#pragma once

#include "platform/ui/screen.h"
#include "sicom/settings/configuracoes/extras.h"

class QCheckBox;

namespace ui {
class TZUVADBGridConsulta;
}

namespace sicom {

class TFrmImportaConfigExtra : public ui::Screen {
    Q_OBJECT

public:
    TFrmImportaConfigExtra(TDM& dm, QWidget* parent);

private:
    void Importa();
    void Confirma();
    void Primeira();

    TDM& dm_;
    ImportacaoDeExtras importacao_;
    ui::TZUVADBGridConsulta* grade_;
    QCheckBox* todos_;
};

} // namespace sicom
