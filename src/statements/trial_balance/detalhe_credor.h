// The current-account detail under the accounts that the chart marks for it (BALANCETE_DETALHA): the creditors, bank
// accounts, agreements, contracts, revenues or extra-budget records whose entries make up the account's balance.
#pragma once

#include "core/dm.h"
#include "statements/trial_balance/mesmo_codigo.h"
#include "statements/trial_balance/periodo.h"

namespace statements {

// Amounts are debits less credits.
struct LinhaDoDetalhe {
    QString balco;
    int ug = 0;
    QString isf;
    QString corrente; // What the entries are of: "INSS COD:5 TP:01 123".
    Currency saldoInicial;
    Currency debito;
    Currency credito;
    Currency saldoFinal;
};

struct PedidoDeDetalhe {
    int entidade = 0; // Of Escopo::Entidade; also whose choice on the closing entries period 15 follows.
    int mes = 1;
    Escopo escopo = Escopo::Entidade;
    std::optional<int> grupo;                     // Of Escopo::Consolidado.
    QString prefixoDaConta;                       // Only the accounts that begin with it.
    bool filtrarDetalhe = true;                   // Without it there is no detail at all.
    std::optional<MesmoCodigoAudesp> mesmoCodigo; // Of Escopo::Entidade: under the client's own entity.
};

// By account, entity and detail. The consolidated detail stands under entity 0. Nothing, after a message, when the
// year cannot be closed.
std::optional<std::vector<LinhaDoDetalhe>> CarregaSqlCredor(TDM& dm, const PedidoDeDetalhe& pedido);

// The detail of one row of the trial balance.
std::vector<LinhaDoDetalhe> DetalheDaLinha(const std::vector<LinhaDoDetalhe>& detalhe, const QString& balco, int ug);

} // namespace statements
