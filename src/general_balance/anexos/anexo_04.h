// Annex 04, Lei 4.320 annex 7, the government's work programme: the year's commitments summed by function,
// subfunction, programme, action, expense category, source and resource link, each with what was committed,
// liquidated, paid and left to liquidate.
#pragma once

#include "platform/values/currency.h"

#include <QString>

#include <vector>

namespace general_balance {

class Execucao;

struct LinhaDoProgramaDeTrabalho {
    QString funcao, subfuncao, programa, projativ;
    QString descricao; // The action's name.
    QString catec;     // The sheet's first nine characters and ".00".
    QString foncodigo, vingrupo;
    Currency empenhada, liquidada, paga, inscritoEmRestos;
};

// The work programme of the run's entity (of all, for the consolidated balance) in the year of the client record, in
// the order of its keys. One statement reads the commitments together with their reinforcements, annulments,
// liquidations and payments of the year, each grouped by commitment.
std::vector<LinhaDoProgramaDeTrabalho> ProgramaDeTrabalho(Execucao& execucao);

// The print, computed afresh.
void ImprimirXML04(Execucao& execucao);

} // namespace general_balance
