// The prints of the bank-account annexes 27 and 28, computed from the books as stage 1 would store them.
#pragma once

namespace general_balance {

class Execucao;

void ImprimirXML27(Execucao& execucao);
void ImprimirXML28(Execucao& execucao);

} // namespace general_balance
