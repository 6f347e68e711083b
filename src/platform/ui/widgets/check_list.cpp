#include "platform/ui/widgets/check_list.h"

#include "platform/ui/guard.h"

namespace ui {

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The items stand on the light yellow of a tooltip, which the list's viewport paints as its base.
    QPalette cores = palette();
    cores.setColor(QPalette::Base, cores.color(QPalette::ToolTipBase));
    setPalette(cores);
    setUniformItemSizes(true);
    // The marks follow the highlight, whether the user clicks an item, its box or moves with the keys.
    Connect(this, &QListWidget::currentRowChanged, this, [this] {
        Synchronise();
        emit Changed(Chosen());
    });
    Connect(this, &QListWidget::itemChanged, this, [this] { Synchronise(); });
    Connect(this, &QListWidget::itemClicked, this, [this] {
        Synchronise();
        emit Changed(Chosen());
    });
}

void CheckList::SetItems(const std::vector<Item>& items) {
    const QSignalBlocker bloqueio(this);
    clear();
    for (const Item& item : items) {
        auto* linha = new QListWidgetItem(item.text, this);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (item.greyed)
            linha->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        else
            flags |= Qt::ItemIsUserCheckable;
        linha->setFlags(flags);
        linha->setCheckState(Qt::Unchecked);
    }
    setCurrentRow(-1);
}

int CheckList::Chosen() const {
    return currentItem() && currentItem()->isSelected() ? currentRow() : -1;
}

void CheckList::Choose(int index) {
    setCurrentRow(index);
    Synchronise();
}

bool CheckList::IsChecked(int index) const {
    return item(index) && item(index)->checkState() == Qt::Checked;
}

void CheckList::Synchronise() {
    const QSignalBlocker bloqueio(this);
    const int escolhido = Chosen();
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(i == escolhido ? Qt::Checked : Qt::Unchecked);
}

} // namespace ui
