// Annex 35 of the general balance: the accumulated trial balance of an entity, account by account, in the one document
// that holds the lines of every entity.
#pragma once

#include "core/lrf/documento.h"
#include "platform/table/table.h"
#include "statements/trial_balance/vista.h"

namespace statements {

inline constexpr char kDocumentoDoAnexo35[] = "BG_XML_35.XML";

// The fields of a line, after the six of the header; the general balance's own annex 35 has them too.
inline constexpr lrf::CampoDoDocumento kCamposDaLinhaDoAnexo35[] = {
    {"LINHA_NUMERO", FieldType::Integer},
    {"LINHA_CODIGO", FieldType::Text, 50},
    {"LINHA_DESCRICAO", FieldType::Text, 100},
    {"LINHA_SALDO_ANTERIOR_DEVEDOR", FieldType::Money},
    {"LINHA_SALDO_ANTERIOR_CREDOR", FieldType::Money},
    {"LINHA_MOVIMENTO_DEVEDOR", FieldType::Money},
    {"LINHA_MOVIMENTO_CREDOR", FieldType::Money},
    {"LINHA_SALDO_FINAL_DEVEDOR", FieldType::Money},
    {"LINHA_SALDO_FINAL_CREDOR", FieldType::Money},
};

// The document's fields.
Table TabelaDoAnexo35();

// Replaces the entity's lines with the rows of `vista` that belong to it and are not all zero, in account order,
// and stores the document. Gives the entity's lines. A credit balance goes positive to the credit column.
Table PreencheAnexo35(db::Connection& conexao, const VistaDoBalancete& vista, int entidade);

} // namespace statements
