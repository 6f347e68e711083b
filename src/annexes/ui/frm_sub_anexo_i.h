// "Subanexo I - Resolução 88/2018": the contracts to list (by code, detailed number or bidding process), the period,
// the inspector's signature and the entity scope.
#pragma once

#include "annexes/despacho.h"
#include "platform/ui/screen.h"

class QCheckBox;
class TDM;

namespace ui {
class DateEdit;
class MaskedEdit;
class TextEdit;
} // namespace ui

namespace annexes {

class CampoDeEscopo;

class TFrmSubAnexoI : public ui::Screen {
    Q_OBJECT

public:
    // Each "Imprimir" hands `imprime` the filters as they stand then; the dialog stays open until "Fechar".
    using Impressao = std::function<void(const Selecao&)>;
    static void Abre(QWidget* parent, TDM& dm, Impressao imprime);

private:
    TFrmSubAnexoI(QWidget* parent, TDM& dm, Impressao imprime);

    Selecao Escolhas() const;

    TDM& dm_;
    Impressao imprime_;
    ui::MaskedEdit* contrato_;
    ui::TextEdit* contratoNum_;
    ui::MaskedEdit* licitacao_;
    ui::DateEdit* de_;
    ui::DateEdit* ate_;
    QCheckBox* fiscal_;
    CampoDeEscopo* escopo_;
};

} // namespace annexes
