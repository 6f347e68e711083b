// Tests a period of the stored trial balance against the court's rules, the chart's identities and the accounting
// module's own records, and reports in text lines. A line with "(IMPEDITIVO)" blocks the delivery of the general
// balance; the others inform.
#pragma once

#include "core/dm.h"
#include "platform/values/currency.h"

#include <QStringList>

namespace statements {

class RazaoCompartilhado;

// Of the accounts that take entries.
struct TotaisDoMes {
    Currency saldoInicial;
    Currency credito;
    Currency debito;
    Currency saldoFinal;
};

struct ErroDoBalancete {
    int ordem = 0;
    QString nerro; // The rule's code, "47.4.1".
    QString lerro; // Its title.
    QString erro;  // The line of the offending account.
    QString tipo;  // "IMPEDITIVO" or "INDICATIVO".
};

// Findings of some rules, numbered on through all the runs that share it.
class RegistroDeErros {
public:
    void Insere(const QString& nerro, const QString& lerro, const QString& erro, const QString& tipo);
    const std::vector<ErroDoBalancete>& Erros() const { return erros_; }

private:
    int ordem_ = 0;
    std::vector<ErroDoBalancete> erros_;
};

struct PedidoDeConsistencia {
    std::optional<int> entidade;
    // Whether the checks of extra records look at `entidade` alone. Every caller leaves it off.
    bool painelEntidadeVisivel = false;
    int mes = 1;
    // 0 one entity, 1 every entity apart, 2 the consolidated rows of entity 0.
    int tipo = 0;
    bool analiseOrigemExtra = false;
    // The run's shared ledger, which answers what the checks would read of the whole ledger, once it has been read.
    const RazaoCompartilhado* razao = nullptr;
};

// Clears `relatorio` and writes the findings into it. True when any rule found something; false without a run,
// after a message, when one entity is asked for and none is given.
bool Inconsistencias(TDM& dm, const PedidoDeConsistencia& pedido, const TotaisDoMes& totais, QStringList& relatorio,
                     RegistroDeErros& erros);

// Whether a report holds a blocking finding.
bool TemImpeditivo(const QStringList& relatorio);

} // namespace statements
