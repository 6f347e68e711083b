// The fields of DIC and DCL that come as the user typed them in their registers, written as the files write them. The
// registers refuse, before storing, what a file would refuse, by these same functions.
#pragma once

#include "sicom/generation/campo.h"

namespace sicom {

// Every amount of both files: the balances, movements and complements.
Campo ValorDoRegistro(const Value& valor);
// The authorising law of a debt: its number and its year.
Campo LeiDaDivida(const Value& numero, QDate data);

} // namespace sicom
