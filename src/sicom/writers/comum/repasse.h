// How the court classifies money handed from one entity to another, by the kind of entity that receives it.
#pragma once

#include "platform/values/value.h"

namespace sicom {

// The extra-budget entry type of every transfer between entities.
inline constexpr char kTipoDoRepasse[] = "04";

// The subtype typed on the account, else 001 to a chamber (2), 002 to a pension fund (17), 003 to a fund (12), and
// 9 with the receiving entity's code for any other. Empty when the transfer names no receiving entity.
QString SubtipoDoRepasse(const Value& seqTce, const Value& tipoDoDestino, const Value& destino);

} // namespace sicom
