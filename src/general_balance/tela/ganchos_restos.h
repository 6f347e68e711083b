// The screen's hooks of the floating-debt, unpaid-commitment and bank-account annexes 16 to 28.
#pragma once

#include "general_balance/tela/telas.h"

namespace general_balance::tela {

extern const GanchosDaTela kGanchosDaTela16;
extern const GanchosDaTela kGanchosDaTela20;
extern const GanchosDaTela kGanchosDaTela21;
extern const GanchosDaTela kGanchosDaTela22;
extern const GanchosDaTela kGanchosDaTela23;
extern const GanchosDaTela kGanchosDaTela24;
extern const GanchosDaTela kGanchosDaTela27;
extern const GanchosDaTela kGanchosDaTela28;

} // namespace general_balance::tela
