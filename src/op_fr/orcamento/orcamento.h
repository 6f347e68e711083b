// The budget law, read once for all the annexes that show it.
#pragma once

#include "op_fr/orcamento/despesa_fixada.h"
#include "op_fr/orcamento/receita_orcada.h"

namespace op_fr {

// An entity as the court knows it.
struct UnidadeGestora {
    int empresa = 0;
    QString nome;
    std::optional<QString> codigoTce;
};

// By entity code.
QMap<int, UnidadeGestora> CarregaUnidades(db::Connection& conexao);

struct Orcamento {
    // With the estimates and appropriations that the conditions admit (RECORC; DESORC as D).
    static Orcamento Carrega(db::Connection& conexao, const db::Condition& previsoes = {},
                             const db::Condition& dotacoes = {});

    QMap<int, UnidadeGestora> unidades;
    ReceitaOrcada receita;
    DespesaFixada despesa;
};

} // namespace op_fr
