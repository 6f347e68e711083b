// "Acompanhamento Orçamentário": the reference date, the budget unit and the entity scope of the budget follow-up.
#pragma once

#include "annexes/despacho.h"
#include "platform/ui/screen.h"

class TDM;

namespace ui {
class DateEdit;
class MaskedEdit;
} // namespace ui

namespace annexes {

class CampoDeEscopo;

class TFrmAcompOrc : public ui::Screen {
    Q_OBJECT

public:
    TFrmAcompOrc(TDM& dm, QWidget* parent = nullptr);

    // Nothing when the user cancelled.
    static std::optional<Selecao> Escolhe(TDM& dm, QWidget* parent);

    Selecao Escolhas() const;

private:
    void PesquisaUnidade();

    TDM& dm_;
    ui::DateEdit* data_;
    ui::MaskedEdit* unidade_;
    CampoDeEscopo* escopo_;
};

} // namespace annexes
