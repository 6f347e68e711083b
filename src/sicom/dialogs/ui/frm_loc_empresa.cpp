#include "sicom/dialogs/ui/frm_loc_empresa.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "platform/ui/guard.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>

namespace sicom {

std::optional<Row> TFrmLocEmpresa::Escolhe(QWidget* parent, TDM& dm) {
    TFrmLocEmpresa dialogo(parent, dm);
    if (dialogo.exec() != Accepted)
        return std::nullopt;
    return *dialogo.grade_->CurrentRow();
}

TFrmLocEmpresa::TFrmLocEmpresa(QWidget* parent, TDM& dm)
    : Screen("Pesquisa Entidades", parent), grade_(new ui::TZUVADBGridConsulta(&linhas_)) {
    // The caption by which its users have always known this list.
    setWindowTitle("TCE - MT");
    // Always every entity, whatever list the caller was showing.
    linhas_.Reset(LoadTable(dm.Conexao().Query("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA")));
    linhas_.SetColumns({{"EMPRESA", "Entidade"}, {"NOME", "Nome"}});
    Body()->addWidget(grade_, 1);
    grade_->SetColors({.linha = QColor(247, 222, 156), .texto = [](const Row&) { return QColor(Qt::black); }});
    AddPrimaryButton("Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancelar");
    ui::Connect(grade_, &ui::TZUVADBGridConsulta::RowChosen, this, [this] { Confirma(); });
    grade_->setFocus();
    resize(560, 460);
}

void TFrmLocEmpresa::Confirma() {
    if (grade_->CurrentRow())
        accept();
}

} // namespace sicom
