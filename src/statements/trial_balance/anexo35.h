// Annex 35 of the general balance: the accumulated trial balance of an entity, account by account, in the one document
// that holds the lines of every entity.
#pragma once

#include "platform/table/table.h"
#include "statements/trial_balance/vista.h"

namespace statements {

inline constexpr char kDocumentoDoAnexo35[] = "BG_XML_35.XML";

// The document's fields.
Table TabelaDoAnexo35();

// Replaces the entity's lines with the rows of `vista` that belong to it and are not all zero, in account order,
// and stores the document. Gives the entity's lines. A credit balance goes positive to the credit column.
Table PreencheAnexo35(db::Connection& conexao, const VistaDoBalancete& vista, int entidade);

} // namespace statements
