#include "annexes/ui/frm_localiza_emp_grupo.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>

namespace annexes {

std::optional<Row> TFLocalizaEmpGrupo::Escolhe(QWidget* parent, TDM& dm) {
    return TFLocalizaEmpGrupo(parent, dm).Escolhida();
}

TFLocalizaEmpGrupo::TFLocalizaEmpGrupo(QWidget* parent, TDM& dm) : EscolhaEmGrade("Entidades Contábeis Grupo", parent) {
    setWindowTitle("Entidades Contábeis Grupo");
    linhas_.Reset(LoadTable(dm.Conexao().Query("SELECT GRUPO, DESCRICAO FROM TABEMPGRUPO ORDER BY GRUPO")));
    linhas_.SetColumns({{"GRUPO", "GRUPO"}, {"DESCRICAO", "DESCRICAO"}});
    Body()->addWidget(grade_, 1);
    // Odd rows, counted from one, in the darker of the two pale tones; the text black on every row.
    grade_->SetColors({.par = QColor(247, 247, 239),
                       .impar = QColor(239, 239, 230),
                       .linha = QColor(247, 222, 156),
                       .texto = [](const Row&) { return QColor(Qt::black); }});
    AddPrimaryButton("&Ok", [this] { Confirma(); });
    AddCloseButton("&Cancela");
    grade_->setFocus();
    resize(520, 420);
}

} // namespace annexes
