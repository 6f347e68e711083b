// The screen's hooks of the typed annexes, all over the one frame of anexos/familia.h: their structures, the opening
// for typing with the fixed lines, the totals before saving and the print.
#pragma once

#include "general_balance/tela/telas.h"

namespace general_balance::tela {

extern const GanchosDaTela kGanchosDaTela39;

} // namespace general_balance::tela
