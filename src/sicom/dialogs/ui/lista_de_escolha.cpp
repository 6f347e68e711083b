#include "sicom/dialogs/ui/lista_de_escolha.h"

#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>

namespace sicom {

ListaDeEscolha::ListaDeEscolha(QWidget* parent, const QString& titulo, Table linhas, std::vector<TableColumn> colunas)
    : EscolhaEmGrade(titulo, parent) {
    linhas_.Reset(std::move(linhas));
    linhas_.SetColumns(std::move(colunas));
    Body()->addWidget(grade_, 1);
    AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancela&r");
    ui::ResizeWithinScreen(*this, {720, 500});
}

} // namespace sicom
