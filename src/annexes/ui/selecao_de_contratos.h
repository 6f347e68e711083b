// The ranges of contracts and of biddings that sub-annex XVII lists; a range counts only with both its ends.
#pragma once

#include "annexes/despacho.h"

class QWidget;

namespace annexes {

// Nothing when the user cancels.
std::optional<Selecao> SelecionaContratos(QWidget* parent);

} // namespace annexes
