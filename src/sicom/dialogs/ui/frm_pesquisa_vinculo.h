// The tree of resource-binding codes under their groups, from which the user picks one code.
#pragma once

#include "platform/ui/screen.h"
#include "sicom/dialogs/vinculos.h"

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;
class TDM;

namespace sicom {

class TFrmPesquisaVinculo : public ui::Screen {
    Q_OBJECT

public:
    // Nothing when the user gives up. A group is never the answer: confirmed on a group, the answer is the code last
    // chosen, or the list's last code when none was.
    static std::optional<Vinculo> Escolhe(QWidget* parent, TDM& dm);

private:
    TFrmPesquisaVinculo(QWidget* parent, TDM& dm);

    void Confirma();
    void AoClicar(QTreeWidgetItem* item);

    TDM& dm_;
    std::vector<Vinculo> vinculos_;
    QTreeWidget* arvore_;
    size_t escolhido_ = 0; // In vinculos_.
};

} // namespace sicom
