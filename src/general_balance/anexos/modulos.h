// The hooks of each annex module, defined in the module's own file, for the table of annexes.
#pragma once

#include "general_balance/tabela.h"

namespace general_balance {

extern const Ganchos kGanchosAnexo01;
extern const Ganchos kGanchosAnexo02;
extern const Ganchos kGanchosAnexo04;
extern const Ganchos kGanchosAnexo05;
extern const Ganchos kGanchosAnexo07;
extern const Ganchos kGanchosAnexo08;
extern const Ganchos kGanchosAnexo34;
extern const Ganchos kGanchosAnexo35;
extern const Ganchos kGanchosAnexo51;
extern const Ganchos kGanchosAnexo52;
extern const Ganchos kGanchosAnexo70;
extern const Ganchos kGanchosAnexo188;
extern const Ganchos kGanchosAnexo189;
extern const Ganchos kGanchosAnexo247;

} // namespace general_balance
