// The screen's hooks of annexes 12 to 31: the prints of the statement annexes and the typing of 15, 18, 19 and 26.
#pragma once

#include "general_balance/tela/telas.h"

namespace general_balance::tela {

extern const GanchosDaTela kGanchosDaTela12;
extern const GanchosDaTela kGanchosDaTela13;
extern const GanchosDaTela kGanchosDaTela14;
extern const GanchosDaTela kGanchosDaTela14b;
extern const GanchosDaTela kGanchosDaTela15;
extern const GanchosDaTela kGanchosDaTela17;
extern const GanchosDaTela kGanchosDaTela18;
extern const GanchosDaTela kGanchosDaTela19;
extern const GanchosDaTela kGanchosDaTela26;

} // namespace general_balance::tela
