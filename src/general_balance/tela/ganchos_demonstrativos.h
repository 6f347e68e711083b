// The screen's hooks of the annexes of this system's own statements and typed tables from 12 to 31.
#pragma once

#include "general_balance/tela/telas.h"

namespace general_balance::tela {

extern const GanchosDaTela kGanchosDaTela12;
extern const GanchosDaTela kGanchosDaTela13;
extern const GanchosDaTela kGanchosDaTela14;
extern const GanchosDaTela kGanchosDaTela14b;
extern const GanchosDaTela kGanchosDaTela17;

} // namespace general_balance::tela
