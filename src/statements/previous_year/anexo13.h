// The financial balance's rows in BALANCOANTERIOR: first every line that the open year's books can show, then the
// closed year's amounts on them.
#pragma once

#include "statements/financial_balance/blocos_financeiros.h"
#include "statements/previous_year/linhas_guardadas.h"
#include "statements/sources/agrupamento_fonte.h"

namespace statements {

// One year's books as both steps read them, for all entities: its ledger is read once.
struct LivrosDoAno {
    LivrosDoAno(const Ambiente& ambiente, const QStringList& contas);
    LivrosDoAno(const LivrosDoAno&) = delete;

    Contexto contexto;
    AgrupamentoFonte agrupamento;
    BlocosFinanceiros blocos;
    Razao razao;
};

// The accounts that the row set reads of the open year's ledger, for a closed year.
QStringList ContasDaDefinicao(int exercicioAnterior);
// Those that the amounts read of the closed year's, besides the financial balance's own.
QStringList ContasDosValores();

// The rows of each entity with value 0; a present row keeps what it has, but those of the pension fund's
// adjustments and of the cash go back to zero. `atual` are the open year's books.
void DefinirAnexo13(const LivrosDoAno& atual, int exercicioAnterior, const std::vector<int>& empresas,
                    LinhasGuardadas& linhas);

// The closed year's amounts from its own books, `anterior`. Rows that the definition did not foresee are appended.
void CalcularAnexo13(const LivrosDoAno& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas);

} // namespace statements
