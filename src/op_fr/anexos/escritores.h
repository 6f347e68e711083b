// The writers of the budget delivery, each named after the court's number for its annex.
#pragma once

#include "op_fr/anexos/redacao.h"

namespace op_fr {

// The multi-year plan (PPA).
void GeraXML1(const Redacao& redacao);

// The guidelines law (LDO).
void GeraXML2(const Redacao& redacao);
void GeraXML3(const Redacao& redacao);
void GeraXML4(const Redacao& redacao);
void GeraXML5(const Redacao& redacao);
void GeraXML6(const Redacao& redacao);
void GeraXML7(const Redacao& redacao);
void GeraXML9(const Redacao& redacao);
void GeraXML10(const Redacao& redacao);
void GeraXML11(const Redacao& redacao);

// The budget law (LOA).
void GeraXML12(const Redacao& redacao);
void GeraXML13(const Redacao& redacao);
void GeraXML14(const Redacao& redacao);
void GeraXML15(const Redacao& redacao);
void GeraXML16(const Redacao& redacao);
void GeraXML17(const Redacao& redacao);
void GeraXML18(const Redacao& redacao);
void GeraXML19(const Redacao& redacao);
void GeraXML20(const Redacao& redacao);
void GeraXML21(const Redacao& redacao);
void GeraXML23(const Redacao& redacao);
void GeraXML35(const Redacao& redacao);

} // namespace op_fr
