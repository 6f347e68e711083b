// Computes and stores a period of the trial balance in the court's chart: for every account at every level and every
// entity, the opening balance, the debits and credits of the period and the closing balance, in CONPLA_TCE_MES.
//
// The journal is read once, grouped by account, entity and indicator, and rolled up the chart in memory: a heading
// sums the accounts below it under the indicator "-", an account keeps its entries' indicator or else its own. The
// period's old rows and the new ones are exchanged in one transaction, so a failure leaves the stored period as it was.
#pragma once

#include "core/dm.h"
#include "platform/base/progress.h"
#include "platform/values/currency.h"
#include "statements/trial_balance/periodo.h"

#include <functional>
#include <vector>

namespace statements {

class RazaoCompartilhado;

struct PedidoDeBalancete {
    int mes = 1;
    Escopo escopo = Escopo::Entidade;
    int entidade = 0; // Of Escopo::Entidade.
    // Whether period 15 takes the closing entries. Asked when it is missing.
    std::optional<bool> comEncerramento;
    // What the suite's screen asks of SP's general balance: the entities of the entity's court code together, under
    // the client's own entity (mesmo_codigo.h).
    bool mesmoCodigoAudesp = false;
    // A run's ledger of every entity over the year: the period is cut from it when its days are whole days of that read
    // (the year's opening and movement up to a closing on 31 December), instead of being read again.
    const RazaoCompartilhado* razao = nullptr;
};

// False, after telling the user why, when nothing was computed: the chart lacks its levels, an entity of the
// consolidated balance was not computed and the user stops, or the year cannot be closed (then the period's old rows
// of that scope are deleted all the same: no print may show a closing that no longer exists).
bool CalculaBalancete(TDM& dm, Progress& progress, PedidoDeBalancete pedido);

// The consolidated balance of the year: period 15 of every entity apart and then of entity 0, with one answer to
// whether the closing entries count.
bool CalculaBalanceteConsolidado(TDM& dm, Progress& progress, const RazaoCompartilhado* razao = nullptr);

// A row of a period as CalculaBalancete stores it.
struct SaldoApurado {
    int ug = 0;
    QString balco;
    QString isf;
    Currency inicial; // Debits less credits.
    Currency debitos;
    Currency creditos;

    Currency Final() const { return inicial + debitos - creditos; }
};

// The rows that CalculaBalancete would store for an ordinary month (0 to 12) of the entries of `entidades` (a
// condition on CONDIA_TCE.UG), each under its own entity, computed from the journal and stored nowhere. Cut from a
// run's ledger of these books' year when it is given with `escolha`, which chooses the same entities by their UG.
std::vector<SaldoApurado> ApuraMes(db::Connection& livros, int exercicio, int mes, const db::Condition& entidades,
                                   const RazaoCompartilhado* razao = nullptr,
                                   const std::function<bool(std::optional<int>)>* escolha = nullptr);

// The entity's parameter of a period, such as "MES15"; nothing when it is not stored, or the table is not there yet.
std::optional<QString> ParametroDoMes(db::Connection& livros, int entidade, int mes, const QString& parametro);

} // namespace statements
