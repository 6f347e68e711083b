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
    // Nothing when closed.
    static std::optional<Selecao> Escolhe(QWidget* parent, TDM& dm, std::optional<int> empresa);

private:
    TFrmSubAnexoI(QWidget* parent, TDM& dm, std::optional<int> empresa);

    Selecao Escolhas() const;

    TDM& dm_;
    std::optional<int> empresa_;
    ui::MaskedEdit* contrato_;
    ui::TextEdit* contratoNum_;
    ui::MaskedEdit* licitacao_;
    ui::DateEdit* de_;
    ui::DateEdit* ate_;
    QCheckBox* fiscal_;
    CampoDeEscopo* escopo_;
};

} // namespace annexes
