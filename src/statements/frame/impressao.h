// What the printed statements have in common. Their layouts include demonstrativo.layout, whose blocks print it.
#pragma once

#include "core/print/print.h"
#include "platform/table/table.h"
#include "statements/frame/contexto.h"
#include "statements/notes/chave_nota.h"

namespace statements {

// A report with the signatures, the statement's note and the parameters Periodo, Tipo and MostraNota.
// Tipo remarks on the intra-OFSS accounts when they are left out.
Relatorio RelatorioDoDemonstrativo(const Ambiente& ambiente, const Parametros& parametros, Demonstrativo demonstrativo,
                                   const QString& layout);

// The lines with a further field, DESTAQUE, true for those whose NOME is not indented.
Table ComDestaque(Table linhas);

} // namespace statements
