// The screen's hooks of the budget annexes: the margin (10), computed and retyped, and the budget balance (11).
#pragma once

#include "general_balance/tela/telas.h"

namespace general_balance::tela {

extern const GanchosDaTela kGanchosDaTela10;
extern const GanchosDaTela kGanchosDaTela11;

} // namespace general_balance::tela
