// Annex 247, the restitutable deposits and tied values, as group 4 of the floating-debt statement.
#pragma once

namespace general_balance {

class Execucao;

// The whole floating-debt statement of the run, with each creditor under its account when the user asks for them.
void ImprimirXML247(Execucao& execucao);

} // namespace general_balance
