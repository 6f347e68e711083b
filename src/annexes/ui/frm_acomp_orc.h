// "Acompanhamento Orçamentário": the reference date, the budget unit and the entity scope of the budget follow-up.
// Each "&Imprimir" prints; it stays open until "&Cancela".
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
    using Impressao = std::function<void(const Selecao&)>;

    static void Abre(QWidget* parent, TDM& dm, Impressao imprime);

private:
    TFrmAcompOrc(TDM& dm, QWidget* parent, Impressao imprime);

    Selecao Escolhas() const;
    void PesquisaUnidade();

    TDM& dm_;
    Impressao imprime_;
    ui::DateEdit* data_;
    ui::MaskedEdit* unidade_;
    CampoDeEscopo* escopo_;
};

} // namespace annexes
