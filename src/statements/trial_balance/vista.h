// The stored trial balance of a period, as it is shown, printed and checked against the court's rules.
#pragma once

#include "core/dm.h"
#include "platform/base/progress.h"
#include "statements/trial_balance/consistencia.h"
#include "statements/trial_balance/mesmo_codigo.h"
#include "statements/trial_balance/periodo.h"

#include <QStringList>

namespace statements {

// A row of CONPLA_TCE_MES with its account's place in the chart. Balances are debits less credits.
struct LinhaDoBalancete {
    int mes = 0;
    int ug = 0;
    QString balco;
    QString isf;
    Currency saldoInicial;
    Currency credito;
    Currency debito;
    Currency saldoFinal;
    QString grupo;
    QString tipo; // "S" a heading, "A" an account that takes entries.
    QString dc;
    QString titulo;
    QString especific;

    // "(55)" for a specification "(55) ...": the digits of the specification in parentheses.
    QString CC() const;
};

// A balance split into columns: a credit balance goes to the credit column with its sign kept.
struct Partes {
    Currency devedor;
    Currency credor;
};
Partes Divide(Currency saldo);

struct EntidadeDaLegenda {
    QString empresa; // In two digits.
    QString nome;
};

struct VistaDoBalancete {
    int mes = 0;
    Escopo escopo = Escopo::Entidade;
    std::vector<LinhaDoBalancete> linhas; // By account and entity.
    TotaisDoMes totais;                   // Of the accounts that take entries.
    std::vector<EntidadeDaLegenda> legenda;
};

struct PedidoDeVista {
    int entidade = 0; // Of Escopo::Entidade.
    int mes = 1;
    Escopo escopo = Escopo::Entidade;
    std::optional<int> grupo; // Of the other scopes: only the members of this entity group.
    bool painelEntidadeVisivel = false;
    bool analiseOrigemExtra = false;
    std::optional<MesmoCodigoAudesp> mesmoCodigo; // Of Escopo::Entidade: every entity of this court code.
    const RazaoCompartilhado* razao = nullptr;    // For the checks: see PedidoDeConsistencia.
};

// Opens the period and runs the court's rules over it, into `relatorio` and `erros`. The scopes other than one
// entity show every entity's rows and, under entity 0, their sums per account, which the view makes itself.
// Nothing when the user gives up choosing between the opening and a loaded closing.
std::optional<VistaDoBalancete> Visualizar(TDM& dm, Progress& progress, const PedidoDeVista& pedido,
                                           QStringList& relatorio, RegistroDeErros& erros);
// The same rows without the rules, which are most of the work: for a print, which shows none of their findings.
std::optional<VistaDoBalancete> AbreVista(TDM& dm, Progress& progress, const PedidoDeVista& pedido);

} // namespace statements
