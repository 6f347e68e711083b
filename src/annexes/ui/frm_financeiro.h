// The dialog of the financial trial balance: month, entity scope, resource link and whether the reserve commitments
// enter. Each "OK" hands its choices to the dispatch, which prints; it stays open until "&Cancelar".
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
    using Impressao = std::function<void(const Selecao&)>;

    // `mes` is the annexes screen's month, 1 to 12.
    TFrmFinanceiro(TDM& dm, int mes, QWidget* parent = nullptr, Impressao imprime = {});

    static void Abre(QWidget* parent, TDM& dm, int mes, Impressao imprime);

    Selecao Escolhas() const;

private:
    Impressao imprime_;
    ui::ComboBox* mes_;
    QCheckBox* reservas_;
    CampoDeEscopo* escopo_;
    QCheckBox* especificaVinculo_;
    QWidget* painelVinculo_;
    CampoDeVinculo* vinculo_;
};

} // namespace annexes
