// The budget expense of the financial balance's rows by the source of the commitment's sheet, as Rondônia's court
// (and Amazonas's row set) tells the sources of the expense apart.
#pragma once

#include "platform/db/connection.h"
#include "platform/values/currency.h"
#include "statements/sources/fontes.h"

namespace statements {

struct DespesaDaFonte {
    int empresa;
    CodigosDaFonte fonte;
    Currency saldo; // Credits less debits.
};

// The entries of kind 32 or below up to `fim` on the accounts 62213…, of every entity, by the source of the sheet of
// their commitment: its group, code and link, the entry's own where the sheet has none, and its detail (FONRO) alone.
std::vector<DespesaDaFonte> DespesaPelasFichas(db::Connection& livros, QDate fim);

} // namespace statements
