// What the screen checks before it starts a run: the user's rights and the configuration that the delivery needs.
#pragma once

#include "sicom/generation/pedido.h"

class TDM;

namespace sicom {

class Remessa;

// False when there is no entity at all whose files of that kind the user may generate.
bool HaEntidadePermitida(TDM& dm, TipoArq tipo);

// Tells the user of the first gap that it finds, and then returns false.
bool ValidaPreRequisitos(TDM& dm, const Pedido& pedido);

// True when every unit that the entity uses has its court code and type.
bool ValidaConfigCODLO(Remessa& remessa);

// The month's records whose resource-destination group the court no longer accepts; empty when there are none.
QString PreValidaVingrupo(Remessa& remessa);

} // namespace sicom
