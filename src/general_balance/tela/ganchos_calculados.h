// The screen's hooks of the computed annexes 34, 35, 51, 52 and 70.
#pragma once

#include "general_balance/tela/telas.h"

namespace general_balance::tela {

extern const GanchosDaTela kGanchosDaTela34;
extern const GanchosDaTela kGanchosDaTela35;
extern const GanchosDaTela kGanchosDaTela51;
extern const GanchosDaTela kGanchosDaTela52;
extern const GanchosDaTela kGanchosDaTela70;

} // namespace general_balance::tela
