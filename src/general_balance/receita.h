// The year's revenue as the suite's procedures give it, per budget sheet with the codes and names of its levels, read
// once per run of the general balance and shared by the annexes that roll it up: XML 02 by economic category and
// XML 07 on the court's revenue lines.
#pragma once

#include "platform/values/currency.h"

#include <QDate>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace general_balance {

struct NivelDaReceita {
    std::optional<QString> codigo; // N1 .. N8
    std::optional<QString> nome;   // NOME1 .. NOME8
};

struct LinhaDaReceita {
    int ficha = 0;
    std::array<NivelDaReceita, 8> niveis;
    Currency orcadaInicial;
    Currency orcadaAtual;
    Currency atual;          // Collected up to the last day.
    Currency mes;            // Collected within the period.
    Currency difMais;        // Collected above the updated forecast.
    Currency difMenos;       // Below it.
    Currency difMaisInicial; // The same against the initial forecast.
    Currency difMenosInicial;
    QString codreRef; // Deductions: the deduction's code (9...).
    QString codTce;   // Deductions: the court's code of the deduction.

    const std::optional<QString>& N(int nivel) const { return niveis[static_cast<size_t>(nivel - 1)].codigo; }
    const std::optional<QString>& Nome(int nivel) const { return niveis[static_cast<size_t>(nivel - 1)].nome; }
};

struct FichaDaReceita {
    QString codre;
    bool extra = false; // Not the budget's own (EXTRA other than 'N').
    int empresa = 0;
};

struct ReceitaDoExercicio {
    std::vector<LinhaDaReceita> receitas;         // RECEITA_NIVEL
    std::vector<LinhaDaReceita> deducoes;         // RECEITA_NIVEL_DEDUCOES_TCE
    std::map<int, FichaDaReceita> fichas;         // RECDIS
    std::map<QString, QString> codigosDoTribunal; // RECTAB.COD_TCE by CODRE, of every code; empty where not set.

    // The sheet of a row, when it is in RECDIS and belongs to the entity (0: all).
    const FichaDaReceita* Ficha(int ficha, int entidade) const;
};

// From 1 January to 31 December of `exercicio`.
ReceitaDoExercicio LeReceitaDoExercicio(db::Connection& conexao, int exercicio);
ReceitaDoExercicio LeReceita(db::Connection& conexao, QDate inicio, QDate fim);

} // namespace general_balance
