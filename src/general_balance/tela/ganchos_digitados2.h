// The screen's hooks of the typed annexes of the FUNDEB's residual balance and teachers, the court-ordered payments
// and the pension institute, over the frame of ganchos_digitados.h.
#pragma once

#include "general_balance/tela/telas.h"

namespace general_balance::tela {

extern const GanchosDaTela kGanchosDaTela33;
extern const GanchosDaTela kGanchosDaTela45;
extern const GanchosDaTela kGanchosDaTela46;
extern const GanchosDaTela kGanchosDaTela47;
extern const GanchosDaTela kGanchosDaTela49;
extern const GanchosDaTela kGanchosDaTela50;
extern const GanchosDaTela kGanchosDaTela53;
extern const GanchosDaTela kGanchosDaTela54;

} // namespace general_balance::tela
