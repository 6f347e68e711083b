// Annex 41, the schools built, enlarged or renovated and the equipment, vehicles and furniture bought with FUNDEB
// money: ten items in each of six categories. Typed; only complete items are written with their values.
#pragma once

#include "general_balance/anexos/familia.h"

namespace general_balance {

extern const AnexoDigitado kAnexo41;

// Each line of the entity without a title: "Linha : <n>, título não informado". The engine does not run it.
bool BG_XML_41_Validar(Execucao& execucao, const Documentos& documentos);

} // namespace general_balance
