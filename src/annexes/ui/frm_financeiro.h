// The dialog of the financial trial balance: month, entity scope, resource link and whether the reserve commitments
// enter. It hands its choices to the dispatch, which prints.
#pragma once

#include "annexes/despacho.h"
#include "platform/ui/screen.h"

class QCheckBox;
class QWidget;
class TDM;

namespace ui {
class ComboBox;
}

namespace annexes {

class CampoDeEscopo;
class CampoDeVinculo;

class TFrmFinanceiro : public ui::Screen {
    Q_OBJECT

public:
    // `mes` is the annexes screen's month, 1 to 12.
    TFrmFinanceiro(TDM& dm, int mes, QWidget* parent = nullptr);

    // Nothing when the user cancelled.
    static std::optional<Selecao> Escolhe(TDM& dm, int mes, QWidget* parent);

    Selecao Escolhas() const;

private:
    ui::ComboBox* mes_;
    QCheckBox* reservas_;
    CampoDeEscopo* escopo_;
    QCheckBox* especificaVinculo_;
    QWidget* painelVinculo_;
    CampoDeVinculo* vinculo_;
};

} // namespace annexes
