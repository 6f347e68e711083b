// São Paulo's general balance may take as one body the entities that share the court's code (TABEMPRESA.CODAUDESP):
// their trial balance is computed together, under the client's own entity.
#pragma once

#include "core/dm.h"
#include "statements/trial_balance/periodo.h"

namespace statements {

struct MesmoCodigoAudesp {
    int codigo;
    int entidadeDoCliente; // CADCLI.EMPRESA, under which the rows are kept.
};

// The client is of SP and delivers the general balance ('G').
bool BalancoGeralDeSP(const TDM& dm);
// The entity's court code, when it has one.
std::optional<int> CodigoAudesp(db::Connection& livros, int entidade);

// Nothing unless the client is of SP with a general balance ('G'), one entity is asked for, and another entity
// shares its court code with it or with the client's own.
std::optional<MesmoCodigoAudesp> VerificaMesmoCodigoAudesp(TDM& dm, int entidade, Escopo escopo);

// The entity column names one of the entities of that court code.
db::Condition DoMesmoCodigo(const QString& coluna, int codigo);

} // namespace statements
