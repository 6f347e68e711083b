// What the trial balance's screen offers besides the computation: a filter on the stored rows, and the entries on
// accounts that the chart lacks, which no computation can count.
#pragma once

#include "platform/db/connection.h"
#include "statements/trial_balance/periodo.h"

namespace statements {

struct FiltroDoBalancete {
    Escopo escopo = Escopo::Entidade;
    bool mostraEntidades = false; // Of Escopo::Consolidado: the entities' rows, not entity 0's.
    std::optional<int> grupo;
    std::optional<int> ug;
    QString contas;   // Prefixes separated by ";".
    QString natureza; // "P"atrimonial, "V"ariações, "O"rçamentário or "C"ontrole, by its first letter.
    QString isf;      // Indicators separated by ";".
};

// On the columns of CONPLA_TCE_MES.
db::Condition RetornaFiltro(db::Connection& conexao, const FiltroDoBalancete& filtro);

// One line for each entry on an account missing from the chart: of the entity, or of all without one or in the
// consolidated scope.
QStringList ContasInexistentesComLancamento(db::Connection& conexao, Escopo escopo, std::optional<int> entidade);

} // namespace statements
