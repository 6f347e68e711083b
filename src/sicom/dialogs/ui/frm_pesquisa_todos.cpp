#include "sicom/dialogs/ui/frm_pesquisa_todos.h"

#include "core/ui/caption.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>

namespace sicom {

std::optional<Row> TFrmPesquisaTodos::Escolhe(QWidget* parent, TDM& dm, const QString& titulo, Table linhas,
                                              std::vector<TableColumn> colunas) {
    return TFrmPesquisaTodos(parent, dm, titulo, std::move(linhas), std::move(colunas)).Escolhida();
}

TFrmPesquisaTodos::TFrmPesquisaTodos(QWidget* parent, TDM& dm, const QString& titulo, Table linhas,
                                     std::vector<TableColumn> colunas)
    : ListaDeEscolha(parent, titulo, std::move(linhas), std::move(colunas)), descricao_(new ui::TextEdit) {
    CaptionForm(this, dm);
    descricao_->setObjectName("EdtDescr");
    QWidget* descricao = ComPesquisa(descricao_, "Consulta tabela de Entidades", [this] { FiltraPelaDescricao(); });
    Body()->insertLayout(0, ui::Line({{"Descrição", descricao, 1}}));
    PesquisaComEnter([this] { FiltraPelaDescricao(); });
    descricao_->setFocus();
}

// As typed, case and accents included; a blank text lists every row again.
void TFrmPesquisaTodos::FiltraPelaDescricao() {
    const QString texto = descricao_->text();
    if (texto.trimmed().isEmpty())
        grade_->SetFilter({});
    else
        grade_->SetFilter([texto](const Row& linha) { return linha.Text("Descrição").contains(texto); });
    if (grade_->model()->rowCount() > 0)
        grade_->setFocus();
}

} // namespace sicom
