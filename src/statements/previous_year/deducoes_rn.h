// Rio Grande do Norte's split of the revenue deductions by what their source is spent on, from 2017.
#pragma once

#include "statements/sources/fontes.h"

namespace statements {

// Its code ("900" to "950") and caption, by the court's code of the source.
Nivel DeducaoRN(const Fonte& fonte);

} // namespace statements
