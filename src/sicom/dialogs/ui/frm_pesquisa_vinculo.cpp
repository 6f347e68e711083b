#include "sicom/dialogs/ui/frm_pesquisa_vinculo.h"

#include "core/dm.h"
#include "platform/ui/guard.h"

#include <QBoxLayout>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace sicom {
namespace {

// The index of the code in vinculos_, kept by each code node; a group node keeps none.
constexpr int kIndice = Qt::UserRole;

// The chosen node in the palette's highlight alone: the style would lay a shaded focus frame over it.
class SemMolduraDeFoco : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

std::optional<Vinculo> TFrmPesquisaVinculo::Escolhe(QWidget* parent, TDM& dm) {
    TFrmPesquisaVinculo dialogo(parent, dm);
    if (dialogo.exec() != Accepted)
        return std::nullopt;
    return dialogo.vinculos_[dialogo.escolhido_];
}

TFrmPesquisaVinculo::TFrmPesquisaVinculo(QWidget* parent, TDM& dm)
    : Screen("Pesquisa de Vínculos", parent),
      dm_(dm),
      vinculos_(CarregaVinculos(dm.Conexao())),
      arvore_(new QTreeWidget),
      escolhido_(vinculos_.empty() ? 0 : vinculos_.size() - 1) {
    SetTitle({});
    arvore_->setHeaderHidden(true);
    arvore_->setAccessibleName("Vínculos");
    QTreeWidgetItem* grupo = nullptr;
    for (int indice = 0; const Vinculo& vinculo : vinculos_) {
        if (!grupo || grupo->data(0, Qt::UserRole + 1).toString() != vinculo.grupo) {
            grupo = new QTreeWidgetItem(arvore_, {vinculo.grupo + "   " + vinculo.grupoNome});
            grupo->setData(0, Qt::UserRole + 1, vinculo.grupo);
            QFont negrito = grupo->font(0);
            negrito.setBold(true);
            grupo->setFont(0, negrito);
            grupo->setBackground(0, QColor(51, 98, 115));
            grupo->setForeground(0, Qt::white);
        }
        auto* codigo = new QTreeWidgetItem(grupo, {vinculo.grupo + " " + vinculo.codigo + "   " + vinculo.codigoNome});
        codigo->setData(0, kIndice, indice++);
    }
    arvore_->expandAll();
    QPalette cores = arvore_->palette();
    for (const auto grupoDeCores : {QPalette::Active, QPalette::Inactive}) {
        cores.setColor(grupoDeCores, QPalette::Highlight, QColor(247, 222, 156));
        cores.setColor(grupoDeCores, QPalette::HighlightedText, Qt::black);
    }
    arvore_->setPalette(cores);
    arvore_->setItemDelegate(new SemMolduraDeFoco(arvore_));
    if (arvore_->topLevelItemCount() > 0)
        arvore_->setCurrentItem(arvore_->topLevelItem(0));
    Body()->addWidget(arvore_, 1);
    AddPrimaryButton("Ok", [this] { Confirma(); });
    AddCloseButton("Cancela");
    ui::Connect(arvore_, &QTreeWidget::currentItemChanged, this,
                [this](const QTreeWidgetItem* item, const QTreeWidgetItem*) {
                    if (item && item->data(0, kIndice).isValid())
                        escolhido_ = static_cast<size_t>(item->data(0, kIndice).toInt());
                });
    ui::Connect(arvore_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { AoClicar(item); });
    // Enter and a double click.
    ui::Connect(arvore_, &QTreeWidget::itemActivated, this, [this] { Confirma(); });
    resize(640, 520);
}

// A click on a group goes to its first code.
void TFrmPesquisaVinculo::AoClicar(QTreeWidgetItem* item) {
    if (item->childCount() > 0)
        arvore_->setCurrentItem(item->child(0));
}

void TFrmPesquisaVinculo::Confirma() {
    const QTreeWidgetItem* item = arvore_->currentItem();
    if (!item) {
        dm_.Mensagem("Clique duas vezes sobre o grupo e escolha o vínculo!", MessageKind::Warning, "Atenção");
        arvore_->setFocus();
        return;
    }
    accept();
}

} // namespace sicom
