// The period's movements of cash, read once and grouped, from which the lines of the cash flow are drawn.
#pragma once

#include "statements/frame/codigo.h"
#include "statements/frame/contexto.h"

namespace statements {

struct ReceitaArrecadada {
    Codigo codre;
    Codigo deduzida; // The revenue that a deduction reduces.
    bool emCaixa;    // Paid into cash or a current account, not into an investment.
    Currency valor;
};

// Entries of the court's ledger that share all these codes.
struct LancamentoDeCaixa {
    Codigo conta;
    Codigo titulo;
    int ie;
    Codigo catec;
    Codigo funcao;
    QString nomeDaFuncao;
    Codigo subfuncao;
    Codigo codre;
    Codigo evento;
    Currency credor; // Credits minus debits.
};

// What the context leaves out as intra-budget revenue or expense is already gone from all of it.
struct MovimentoDeCaixa {
    std::vector<ReceitaArrecadada> receitas;
    std::vector<LancamentoDeCaixa> lancamentos;
    Currency ingressosExtra;
    Currency desembolsosExtra;
    Currency resgatesDoRPPS;
    Currency aplicacoesDoRPPS;
    Currency caixaInicial;
};

// With `retiraAplicacaoRPPS`, investments (114) are not cash. It first completes the classification of some payments
// in the context's books (classificacao.h), from which their lines follow.
MovimentoDeCaixa LeMovimentoDeCaixa(const Contexto& contexto, bool retiraAplicacaoRPPS);

// The entries of 1 January are the year's opening balances, so they are the opening cash of such a period.
inline bool AbreOAno(const Period& periodo) {
    return periodo.first.dayOfYear() == 1;
}

} // namespace statements
