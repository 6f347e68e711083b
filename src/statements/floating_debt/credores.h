// Whom the floating debt is owed to: the creditors of each of its ledger accounts.
#pragma once

#include "platform/table/table.h"
#include "statements/ledger/razao.h"

namespace statements {

// The accounts whose creditors are listed; they include all those of the statement.
inline const QStringList kContasComCredor{"21251%", "21261%", "2188%", "21893%", "2189112%"};

// BALCO, ISF, CORRENTE (the creditor's name, code and document), SALDO_INICIAL, CREDI, DEBIT and SALDO_FINAL.
Table TabelaDeCredores();

// By account and creditor. The ledger must have been read with Detalhe::Credor.
Table QuadroDeCredores(const Contexto& contexto, const Razao& razao);

} // namespace statements
