// The printed lists of the unpaid-commitment annexes, from their line sets as stored: the commitments inscribed, the
// payments, and the payments under each commitment.
#pragma once

#include "general_balance/chaves.h"
#include "platform/table/table.h"

class TDM;

namespace general_balance {

enum class RelacaoDeRestos {
    Inscritos,  // The lines of annexes 22 and 23, by unit.
    Pagos,      // The lines of annexes 20 and 24, by unit.
    Pagamentos, // The same lines under each commitment.
};

// Titled by the annex that the lines belong to, signed as the balance's keys say.
void ImprimeRelacaoDeRestos(TDM& dm, const ChavesDoBalanco& chaves, const Table& linhas, RelacaoDeRestos relacao);

} // namespace general_balance
