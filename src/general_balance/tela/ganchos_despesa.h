// The screen's hooks of the expense annexes: the work programme (04), the expense compared with its authorisation
// (08) and the additional credits (09).
#pragma once

#include "general_balance/tela/telas.h"

namespace general_balance::tela {

extern const GanchosDaTela kGanchosDaTela04;
extern const GanchosDaTela kGanchosDaTela08;

} // namespace general_balance::tela
