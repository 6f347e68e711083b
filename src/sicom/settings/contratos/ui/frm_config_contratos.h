// The screen on which the user chooses, contract by contract, the number that the court's contract file reports
// and the month it goes in.
#pragma once

#include "platform/ui/screen.h"
#include "sicom/settings/contratos/config_contratos.h"

class QCheckBox;
class QLabel;

namespace ui {
class DateEdit;
class IntegerEdit;
class MaskedEdit;
class TextEdit;
class TZUVADBGridConsulta;
} // namespace ui

namespace sicom {

class TFrmConfigContratos : public ui::Screen {
    Q_OBJECT

public:
    TFrmConfigContratos(TDM& dm, QWidget* parent);

protected:
    bool CanClose() override;

private:
    QWidget* Filtros();
    QWidget* Entidade();
    void MostraEntidade();
    void PesquisaEntidade();
    void Pesquisa();
    void Alterna();
    void Confirma();
    bool Grava();
    void Cancela();

    TDM& dm_;
    ConfiguracaoDeContratos contratos_;
    ui::MaskedEdit* codigo_;
    ui::DateEdit* assinatura_;
    ui::TextEdit* objeto_;
    ui::TextEdit* numero_;
    ui::IntegerEdit* empresa_;
    QLabel* nomeDaEmpresa_;
    ui::DateEdit* ativoEm_;
    QCheckBox* todos_;
    ui::TZUVADBGridConsulta* grade_;
};

} // namespace sicom
