// The hooks of each annex module, defined in the module's own file, for the table of annexes.
#pragma once

#include "general_balance/tabela.h"

namespace general_balance {

extern const Ganchos kGanchosAnexo01;
extern const Ganchos kGanchosAnexo02;
extern const Ganchos kGanchosAnexo05;
extern const Ganchos kGanchosAnexo07;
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
extern const Ganchos kGanchosAnexo188;
extern const Ganchos kGanchosAnexo189;
extern const Ganchos kGanchosAnexo247;

} // namespace general_balance
