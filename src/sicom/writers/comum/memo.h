// The start of a long text column, fetched with its row. A blob would cost a trip to the server for every row.
#pragma once

#include "platform/db/sql.h"

namespace sicom {

// 1,000 characters: room for the widest description field even after its line breaks and tabs are dropped.
inline db::Sql InicioDoMemo(const QString& coluna) {
    return {"CAST(SUBSTRING(:coluna FROM 1 FOR 1000) AS VARCHAR(1000))", {{"coluna", db::Sql::Name(coluna)}}};
}

} // namespace sicom
