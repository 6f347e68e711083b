// The budget balance (Anexo 12): what was forecast and collected, what was authorised and spent.
#pragma once

#include "statements/budget_balance/quadro_restos.h"
#include "statements/frame/modulo.h"

namespace statements {

struct BalancoOrcamentario {
    Table receitas;
    Table despesas;
    QuadrosDeRestos restos;
    Table receitasIntra;
    Table despesasIntra;
};

struct OpcoesDoBalancoOrcamentario {
    Inscricao inscricao = Inscricao::DoExercicioAnterior;
    bool imprimeIntra = false; // The intra-budget tables are computed either way.
};

class TdmPCASPBalOrc : public ModuloDoDemonstrativo {
public:
    TdmPCASPBalOrc(const Ambiente& ambiente, Parametros parametros, OpcoesDoBalancoOrcamentario opcoes = {})
        : ModuloDoDemonstrativo(ambiente, std::move(parametros)), opcoes_(opcoes) {}

    // Also leaves each table as a file in the documents folder. After a failure, which it shows, it gives nothing.
    std::optional<BalancoOrcamentario> Carregar() const;
    void Imprimir(const BalancoOrcamentario& balanco) const;

private:
    BalancoOrcamentario Apura() const;

    OpcoesDoBalancoOrcamentario opcoes_;
};

} // namespace statements
