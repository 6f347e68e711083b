// The table in which the financial balance and the changes in net assets hand over their lines.
#pragma once

#include "platform/table/table.h"
#include "statements/ledger/exercicio_anterior.h"
#include "statements/sources/fontes.h"

namespace statements {

// GRUPO, N1 to N3 with NOME1 to NOME3, EXERCICIO, ANTERIOR and SIGLA. A line without NOME3 prints only as its headings.
Table TabelaDeTresNiveis(int larguraDaSigla);

void IncluiLinha(Table& linhas, int grupo, const std::array<Nivel, 3>& niveis, const Valores& valores);

} // namespace statements
