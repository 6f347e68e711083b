// Sub-annexes II and III: the trial balances of the court ledger's financial and budget systems, one line to an
// account ("ANALITICO") or to a fifth-level parent ("SINTETICO").
#pragma once

#include "annexes/contexto.h"
#include "platform/table/table.h"

namespace annexes {

enum class SistemaDoBalancete { Financeiro, Orcamentario };

// NOME_CONTA, BALCO, D_C, DEVANT, CREANT, DEBITOMES, DEVMOV, CREDITOMES, CREMOV, DEVSAL, CRESAL.
Table CarregaBalanceteDeVerificacao(TDM& dm, const Contexto& contexto, SistemaDoBalancete sistema);
void ImprimeBalanceteDoSistemaFinanceiro(TDM& dm, const Contexto& contexto);
void ImprimeBalanceteDoSistemaOrcamentario(TDM& dm, const Contexto& contexto);

// The part of a fifth-level code that its children share: "111110000" gives "11111", "100000000" gives "1".
QString ChaveDaConta(const QString& balco);

} // namespace annexes
