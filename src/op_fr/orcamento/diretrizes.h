// The fiscal tables of the budget-guidelines law (LDO), typed in the suite with one row to each printed line.
#pragma once

#include "platform/table/table.h"

#include <array>

namespace db {
class Connection;
}

namespace op_fr {

// Every column of the exercise's rows of one of the LDO_ tables, ordered by COD.
Table CarregaQuadroLdo(db::Connection& conexao, const QString& tabela, int exercicio);

// LDO_RENUNCIA, ordered by COD. The suite keeps one law's waivers only, so they are read without a year.
Table CarregaRenuncias(db::Connection& conexao);

// The columns VANO1 to VANO3.
using Trienio = std::array<Currency, 3>;
Trienio TrienioDe(const Row& linha);
// Zeros when the table has no such line.
Trienio TrienioDe(const Table& quadro, int codigo);

// What is left of the proceeds of asset sales in LDO_ALIENACAO. The latest year comes first, and each year carries
// the balance of the one before it.
Trienio SaldoDaAlienacao(const Table& alienacao);

} // namespace op_fr
