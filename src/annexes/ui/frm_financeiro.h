// The dialog of the financial trial balance: month, entity scope, resource link and whether the reserve commitments
// enter. Each "OK" hands its choices to the dispatch, which prints while the two bars show how far it is, all the run
// and within its step; it stays open until "&Cancelar".
#pragma once

#include "annexes/despacho.h"
#include "platform/ui/job.h"
#include "platform/ui/screen.h"

class QCheckBox;
class QProgressBar;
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
    using Impressao = Selecionador::ImpressaoDoFormulario;

    // `mes` is the annexes screen's month, 1 to 12.
    TFrmFinanceiro(TDM& dm, int mes, QWidget* parent = nullptr, Impressao imprime = {});

    static void Abre(QWidget* parent, TDM& dm, int mes, Impressao imprime);

    Selecao Escolhas() const;

private:
    void Executa();

    TDM& dm_;
    Impressao imprime_;
    ui::Job job_;
    ui::ComboBox* mes_;
    QCheckBox* reservas_;
    CampoDeEscopo* escopo_;
    QCheckBox* especificaVinculo_;
    QWidget* painelVinculo_;
    CampoDeVinculo* vinculo_;
    QProgressBar* geral_;
    QProgressBar* etapa_;
};

} // namespace annexes
