#include "sicom/dialogs/ui/frm_loc_empresa.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>

namespace sicom {

std::optional<Row> TFrmLocEmpresa::Escolhe(QWidget* parent, TDM& dm) {
    return TFrmLocEmpresa(parent, dm).Escolhida();
}

TFrmLocEmpresa::TFrmLocEmpresa(QWidget* parent, TDM& dm) : EscolhaEmGrade("Pesquisa Entidades", parent) {
    // The caption by which its users have always known this list.
    setWindowTitle("TCE - MT");
    // Always every entity, whatever list the caller was showing.
    linhas_.Reset(LoadTable(dm.Conexao().Query("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA")));
    linhas_.SetColumns({{"EMPRESA", "Entidade"}, {"NOME", "Nome"}});
    Body()->addWidget(grade_, 1);
    grade_->SetColors({.linha = QColor(247, 222, 156), .texto = [](const Row&) { return QColor(Qt::black); }});
    AddPrimaryButton("Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancelar");
    grade_->setFocus();
    resize(560, 460);
}

} // namespace sicom
