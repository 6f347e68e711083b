// AAL and DMR: files that the court requires every month and that this municipality never fills, so that each holds
// its trailer alone.

#include "sicom/writers/escritores.h"

namespace sicom {

// Changes of organs and units are not kept in the books; the court takes an empty file as "no change".
void GeraAAL(Remessa&, Arquivo&) {}

// The decree that regulates auctions and price registration is sent to the court by other means.
void GeraDMR(Remessa&, Arquivo&) {}

} // namespace sicom
