// A query's result as a Table, for grids, edits and reports. Calculations read rows into structs instead.
#pragma once

#include "platform/db/rows.h"
#include "platform/table/table.h"

// LoadTable(connection.Query(...)). A column name that repeats is numbered: NOME, NOME_1.
Table LoadTable(db::Rows rows);
