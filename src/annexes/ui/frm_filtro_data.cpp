#include "annexes/ui/frm_filtro_data.h"

#include "core/dm.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"

#include <QBoxLayout>

namespace annexes {

TFrmFiltroData::TFrmFiltroData(TDM& dm, QWidget* parent)
    : ui::Screen("Filtro de data", parent), inicial_(new ui::DateEdit), final_(new ui::DateEdit) {
    setWindowTitle("Filtro de data para os anexos da Res. 88/2018");
    inicial_->setObjectName("dtpInicial");
    final_->setObjectName("dtpFinal");
    inicial_->SetValue(dm.Hoje());
    final_->SetValue(QDate(dm.Exercicio(), 12, 31));
    Body()->addLayout(ui::Line({{"Data inicial", inicial_}, {"Data final", final_}}));
    AddPrimaryButton("Imprimir", [this] { accept(); });
    AddCloseButton("Cancelar");
}

QDate TFrmFiltroData::Inicial() const {
    return inicial_->GetValue().Date();
}

QDate TFrmFiltroData::Final() const {
    return final_->GetValue().Date();
}

} // namespace annexes
