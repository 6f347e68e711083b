// The financial balance (Anexo 13): the cash that came in and went out in the year, beside the year before.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/modulo.h"
#include "statements/ledger/exercicio_anterior.h"

namespace statements {

// Both sides have the fields of TabelaDeTresNiveis, and GRUPO 1 to 5: budget, transfers, extra-budget, the pension
// fund's investments, cash.
struct BalancoFinanceiro {
    Table ingressos;
    Table dispendios;
    bool todasFontesComInformacao = false;
};

enum class FormaDasTransferencias {
    DoDemonstrativo, // In MS, under one heading, with the council's share as a single line.
    PorPrefixo,      // Under the heading of each account's first four digits, as in the other states.
};

class TdmPCASPBalFin : public ModuloDoDemonstrativo {
public:
    TdmPCASPBalFin(const Ambiente& ambiente, Parametros parametros,
                   FormaDasTransferencias forma = FormaDasTransferencias::DoDemonstrativo)
        : ModuloDoDemonstrativo(ambiente, std::move(parametros)), forma_(forma) {}

    // The statement as a user asks for it: first offers to have the previous year's figures computed, when those of
    // no year are stored, or computed again, when they were stored without the closed year's books, then computes it.
    BalancoFinanceiro Carregar(ApuracaoDoExercicioAnterior& apuracao) const;
    // With whatever previous-year figures are stored. Also tidies the level codes of every row of BALANCOANTERIOR, for
    // good.
    BalancoFinanceiro Apura() const;
    void Imprimir(const BalancoFinanceiro& balanco) const;

private:
    BalancoFinanceiro Apura(const Contexto& contexto) const;

    FormaDasTransferencias forma_;
};

} // namespace statements
