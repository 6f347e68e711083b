#include "core/print/ui/layout_chooser.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>

TFrmEscolheLayout::TFrmEscolheLayout(const std::vector<LayoutGuardado>& layouts, QWidget* parent)
    : Screen("Escolha o layout do relatório", parent), lista_(new QTreeWidget) {
    lista_->setHeaderLabels({"Layout", "Alterado em"});
    lista_->setRootIsDecorated(false);
    lista_->header()->setStretchLastSection(false);
    lista_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lista_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (const LayoutGuardado& layout : layouts)
        new QTreeWidgetItem(lista_, {layout.nome, layout.alteracao.toString("dd/MM/yyyy HH:mm")});
    lista_->setCurrentItem(lista_->topLevelItem(0));
    connect(lista_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    Body()->addWidget(lista_);

    AddPrimaryButton("&Usar este", [this] { accept(); });
    AddCloseButton("Usar o original (Esc)");
    resize(520, 320);
}

size_t TFrmEscolheLayout::Escolhido() const {
    return static_cast<size_t>(lista_->currentIndex().row());
}
