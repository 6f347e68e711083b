// "Acerto Seq.Contábil": asks for an entity and a month, and numbers that month's journal entries.
#pragma once

#include "platform/ui/job.h"
#include "platform/ui/screen.h"

class CampoEntidade;
class TDM;

namespace ui {
class ComboBox;
}

namespace sicom {

class TFrmNumContabil : public ui::Screen {
    Q_OBJECT

public:
    TFrmNumContabil(TDM& dm, QWidget* parent);

private:
    void Confirma();
    void HabilitaControles(bool habilita);

    TDM& dm_;
    ui::Job job_;
    CampoEntidade* entidade_;
    ui::ComboBox* comboMes_;
    QPushButton* btnOk_;
    QPushButton* btnCancel_;
};

} // namespace sicom
