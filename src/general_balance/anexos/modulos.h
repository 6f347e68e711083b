// The hooks of each annex module, defined in the module's own file, for the table of annexes.
#pragma once

#include "general_balance/tabela.h"

namespace general_balance {

extern const Ganchos kGanchosAnexo01;
extern const Ganchos kGanchosAnexo02;
extern const Ganchos kGanchosAnexo04;
extern const Ganchos kGanchosAnexo05;
extern const Ganchos kGanchosAnexo07;
extern const Ganchos kGanchosAnexo10;
extern const Ganchos kGanchosAnexo11;
extern const Ganchos kGanchosAnexo12;
extern const Ganchos kGanchosAnexo13;
extern const Ganchos kGanchosAnexo14;
extern const Ganchos kGanchosAnexo14b;
extern const Ganchos kGanchosAnexo15;
extern const Ganchos kGanchosAnexo17;
extern const Ganchos kGanchosAnexo18;
extern const Ganchos kGanchosAnexo19;
extern const Ganchos kGanchosAnexo26;
extern const Ganchos kGanchosAnexo29;
extern const Ganchos kGanchosAnexo30;
extern const Ganchos kGanchosAnexo31;
extern const Ganchos kGanchosAnexo32;
extern const Ganchos kGanchosAnexo33;
extern const Ganchos kGanchosAnexo38;
extern const Ganchos kGanchosAnexo39;
extern const Ganchos kGanchosAnexo40;
extern const Ganchos kGanchosAnexo41;
extern const Ganchos kGanchosAnexo42;
extern const Ganchos kGanchosAnexo43;
extern const Ganchos kGanchosAnexo45;
extern const Ganchos kGanchosAnexo46;
extern const Ganchos kGanchosAnexo47;
extern const Ganchos kGanchosAnexo49;
extern const Ganchos kGanchosAnexo50;
extern const Ganchos kGanchosAnexo53;
extern const Ganchos kGanchosAnexo54;
extern const Ganchos kGanchosAnexo16;
extern const Ganchos kGanchosAnexo20;
extern const Ganchos kGanchosAnexo21;
extern const Ganchos kGanchosAnexo22;
extern const Ganchos kGanchosAnexo23;
extern const Ganchos kGanchosAnexo24;
extern const Ganchos kGanchosAnexo25;
extern const Ganchos kGanchosAnexo27;
extern const Ganchos kGanchosAnexo28;
extern const Ganchos kGanchosAnexo08;
extern const Ganchos kGanchosAnexo09;
extern const Ganchos kGanchosAnexo34;
extern const Ganchos kGanchosAnexo35;
extern const Ganchos kGanchosAnexo51;
extern const Ganchos kGanchosAnexo52;
extern const Ganchos kGanchosAnexo70;
extern const Ganchos kGanchosAnexo188;
extern const Ganchos kGanchosAnexo189;
extern const Ganchos kGanchosAnexo247;

} // namespace general_balance
