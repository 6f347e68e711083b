// The screen's hooks of the annex modules built so far, for their rows of the screen's table.
#pragma once

#include "general_balance/tela/telas.h"

namespace general_balance::tela {

extern const GanchosDaTela kGanchosDaTela01;
extern const GanchosDaTela kGanchosDaTela02;
extern const GanchosDaTela kGanchosDaTela05;
extern const GanchosDaTela kGanchosDaTela07;
extern const GanchosDaTela kGanchosDaTela188;
extern const GanchosDaTela kGanchosDaTela247;

} // namespace general_balance::tela
