// The condition on whose books and up to which day that the annexes of the general balance put on their queries.
#pragma once

#include "general_balance/chaves.h"
#include "platform/db/sql.h"

namespace general_balance {

// On the caller's own columns, such as "DESDIS.EMPRESA" and "DESPES.DATAE": the entity of an isolated balance, when
// `colunaEmpresa` is given, and the days up to `dataFinal`, when `colunaData` is. Holds for every row when neither
// applies.
db::Condition MONTA_FILTRO_BAL(const QString& colunaEmpresa, const QString& colunaData, const ChavesDoBalanco& chaves,
                               QDate dataFinal);

} // namespace general_balance
