// Sub-annex XVII: the contracts that come from a bidding, each with its bidders, proposals, result and parties.
#pragma once

#include "annexes/despacho.h"
#include "platform/table/table.h"

namespace annexes {

// The name of the dialog that asks for the ranges of contracts and biddings.
inline constexpr auto kSelecaoDeContratos = "SelecaoDeContratos";

struct Licitacoes {
    Table contratos;     // CODIGO, NUMLIC, ORGAOLICITANTE, PUBLICACAOAVISO, MODALIDADE, OBJETO, VALORLICITACAO
    Table habilitados;   // PROCLIC, NOME
    Table classificados; // PROCLIC, NOME
    Table propostas;     // PROCLIC, NOME
    Table resultados;    // PROCLIC, CONCORRENTE, CODCONTRATO
    Table
        contratantes; // PROCLIC, NOME, VALORCONTRATO, PRAZOVIGENCIA, PUBLICCONTRATO, REPRESLEGAL_NOME1/CPF1/NOME2/CPF2
};

// A range counts only with both its ends ("EdContratoDe" and "EdContratoAte", "EdLicitacaoDe" and "EdLicitacaoAte");
// without any, the contracts signed in the month.
Licitacoes CarregaLicitacoes(TDM& dm, const Contexto& contexto, const Selecao& selecao);
void ImprimeLicitacoes(TDM& dm, const Contexto& contexto, const Selecao& selecao);

} // namespace annexes
